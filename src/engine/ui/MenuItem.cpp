/*
 * Shows one of two pictures depending on whether a touch that began inside is still over the
 * button, and runs an action when it ends there.
 */
#include "engine/ui/MenuItem.h"

namespace orb {

MenuItem::MenuItem(const RefPtr<Node>& normal, const RefPtr<Node>& pressed, std::function<void()> action)
    : m_normal(normal), m_pressed(pressed) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(normal->getContentSize());
    for (Node* picture : {m_normal, m_pressed}) {
        picture->setAnchorPoint({});
        Node::addChild(picture);
    }
    showPressed(false);

    const auto follow = [this](Touch& touch) { return showPressed(isShown() && containsWorldPoint(touch.location)); };
    m_listener.swallowsTouches = true;
    m_listener.onBegan = follow;
    m_listener.onMoved = follow;
    m_listener.onCancelled = [this](Touch&) { showPressed(false); };
    // `follow` is captured by copy, as the local one is gone when a touch arrives. The normal
    // picture is back before the action runs.
    m_listener.onEnded = [this, follow, action = std::move(action)](Touch& touch) {
        const bool inside = follow(touch);
        showPressed(false);
        if (inside && action) action();
    };
    m_listener.attach(*this);
}

// Returns its argument so that `follow` can pass it on: a touch is claimed just when it begins
// inside.
bool MenuItem::showPressed(bool pressed) {
    m_normal->setVisible(!pressed);
    m_pressed->setVisible(pressed);
    return pressed;
}

}  // namespace orb
