/*
 * Routes touches, keys and wheel turns to the listeners attached to nodes of the running scene.
 * The offer method gathers listeners from front to back and visits those still attached, and the
 * broadcasts build on it. A touch is first offered to single-touch listeners, and those that claim
 * it are remembered in its Finger; later events go straight to these claimants, then to
 * multi-touch listeners unless the touch was swallowed. Handlers may destroy nodes and listeners
 * or end touches, so lists are copied and membership is checked again before each call.
 */
#include "engine/input/Input.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"

namespace orb {
namespace {

/// Calls a copy, since a handler may destroy its own listener.
template <class Handler, class... Args>
auto notify(Handler handler, Args&&... args) {
    using Result = typename Handler::result_type;
    // A handler that was never set answers false where an answer is expected, so it claims
    // nothing.
    return handler ? handler(std::forward<Args>(args)...) : Result();
}

bool acceptsInput() {
    return director().getRunningScene() && !director().isSwitching() && !director().isPaused();
}

}  // namespace

void Listener::attach(Node& node) {
    // Attaching to the same node again keeps the listener's place and its claimed touches; moving
    // to another node gives them up.
    if (m_node == &node) return;
    detach();
    m_node = &node;
    node.m_listeners.push_back(this);
}

void Listener::detach() {
    if (!m_node) return;
    std::erase(std::exchange(m_node, nullptr)->m_listeners, this);
    input().forget(*this);
}

void Input::forget(const Listener& listener) {
    for (const auto& finger : m_fingers) std::erase(finger->claimants, &listener);
}

// Children are taken from last to first, which relies on m_children being in z-order. With
// children at -1, 0 and 2 the order is 2, 0, the node itself, then -1. The RefPtr keeps each node
// alive while handlers run; the listener pointers have no such protection.
void Input::collect(Node& node, std::vector<std::pair<RefPtr<Node>, Listener*>>& found) {
    auto child = node.m_children.rbegin();
    for (; child != node.m_children.rend() && (*child)->getZOrder() >= 0; ++child) collect(**child, found);
    for (Listener* listener : node.m_listeners) found.emplace_back(&node, listener);
    for (; child != node.m_children.rend(); ++child) collect(**child, found);
}

/// Visits the listeners that were there at the start and still are, until the visitor answers true.
template <class Kind, class Visitor>
void Input::offer(Visitor visitor) {
    if (!director().getRunningScene()) return;
    std::vector<std::pair<RefPtr<Node>, Listener*>> found;
    collect(*director().getRunningScene(), found);
    for (const auto& [node, listener] : found) {
        // An earlier handler may have destroyed this listener, so its pointer is only compared
        // with the node's list until it has been found there.
        if (!node->isRunning() || std::ranges::find(node->m_listeners, listener) == node->m_listeners.end()) continue;
        auto* wanted = dynamic_cast<Kind*>(listener);
        if (wanted && wanted->isEnabled() && visitor(*wanted)) return;
    }
}

template <class Kind, class Handler, class Argument>
void Input::broadcast(Handler handler, Argument argument) {
    offer<Kind>([&](Kind& listener) {
        notify(listener.*handler, argument);
        return false;
    });
}

template <class Handler>
void Input::broadcastTouch(Finger& finger, Handler handler) {
    Touch* const touch = &finger.touch;
    if (!finger.swallowed) broadcast<MultiTouchListener>(handler, Touches(&touch, 1));
}

template <class Single, class Multi>
void Input::deliver(Finger& finger, Single single, Multi multi) {
    // A handler can change the claimants while they are being visited, so the loop runs over a
    // copy and skips those that have since been forgotten.
    const std::vector<TouchListener*> claimants = finger.claimants;
    for (TouchListener* listener : claimants) {
        if (std::ranges::find(finger.claimants, listener) == finger.claimants.end()) continue;
        // Detaching removes a listener from the claimants, so one still listed has a node. Holding
        // that node keeps it alive through the handler.
        const RefPtr<Node> node = listener->getNode();
        if (node->isRunning() && listener->isEnabled()) notify(listener->*single, finger.touch);
    }
    broadcastTouch(finger, multi);
}

// Returns shared ownership, so the touch outlives a handler that takes the finger off the list. An
// unknown id gives null.
std::shared_ptr<Input::Finger> Input::moveFinger(int id, Vec2 location) {
    const auto found = std::ranges::find(m_fingers, id, [](const auto& finger) { return finger->touch.id; });
    if (found == m_fingers.end()) return nullptr;
    Touch& touch = (*found)->touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return *found;
}

void Input::cancel(const std::shared_ptr<Finger>& finger) {
    deliver(*finger, &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
    // Searched for by value, since handlers may have changed the list meanwhile.
    std::erase(m_fingers, finger);
}

void Input::touchBegan(Vec2 location, int id) {
    // An id that is still down never had its end reported, so the old touch is cancelled before a
    // new one starts.
    if (const auto lost = moveFinger(id, location)) cancel(lost);
    // A touch refused here leaves no finger, so its later moves and its end are ignored as well.
    if (!acceptsInput()) return;
    const auto finger = std::make_shared<Finger>(Finger{.touch = {id, location, location, location}});
    m_fingers.push_back(finger);
    offer<TouchListener>([&](TouchListener& listener) {
        // Read beforehand, because the listener may no longer exist once onBegan returns.
        const bool swallows = listener.swallowsTouches;
        // Listed before it is asked, so that it is forgotten again if it goes away while answering.
        finger->claimants.push_back(&listener);
        const bool claimed = notify(listener.onBegan, finger->touch);
        if (!claimed) std::erase(finger->claimants, &listener);
        // Swallowing ends the offer, so listeners further back are not asked; a claim without
        // swallowing lets it go on.
        return finger->swallowed = claimed && swallows;
    });
    broadcastTouch(*finger, &MultiTouchListener::onBegan);
}

void Input::touchMoved(Vec2 location, int id) {
    // The location is kept up to date even while input is refused, so the next move delivered does
    // not jump from an old position.
    const auto finger = moveFinger(id, location);
    if (finger && acceptsInput()) deliver(*finger, &TouchListener::onMoved, &MultiTouchListener::onMoved);
}

void Input::touchEnded(Vec2 location, int id) {
    const auto finger = moveFinger(id, location);
    if (!finger) return;
    // Claimants must hear some ending even during a pause or a scene switch, and cancelling does
    // not ask acceptsInput.
    if (!acceptsInput()) return cancel(finger);
    deliver(*finger, &TouchListener::onEnded, &MultiTouchListener::onEnded);
    std::erase(m_fingers, finger);
}

// Each round passes a copy of the pointer, because cancel erases the list's own element while
// still using its argument.
void Input::cancelTouches() {
    while (!m_fingers.empty()) cancel(std::shared_ptr(m_fingers.back()));
}

void Input::keyPressed(KeyCode key) {
    if (acceptsInput()) broadcast<KeyListener>(&KeyListener::onPressed, key);
}

void Input::keyReleased(KeyCode key) {
    if (acceptsInput()) broadcast<KeyListener>(&KeyListener::onReleased, key);
}

void Input::textTyped(std::string_view text) {
    if (acceptsInput()) broadcast<KeyListener>(&KeyListener::onText, text);
}

void Input::wheelTurned(Vec2 pointer, float notches) {
    if (!acceptsInput()) return;
    // Stops at the first listener that answers true.
    offer<WheelListener>([&](WheelListener& listener) { return notify(listener.onWheel, pointer, notches); });
}

Input& input() {
    return immortal<Input>();
}

}  // namespace orb
