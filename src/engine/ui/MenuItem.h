#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace orb {

/// A plain button of two pictures, anchored at its centre. It acts when a finger is lifted inside it.
class MenuItem : public Node {
public:
    MenuItem(const RefPtr<Node>& normal, const RefPtr<Node>& pressed, std::function<void()> action);
    static RefPtr<MenuItem> create(const RefPtr<Node>& normal, const RefPtr<Node>& pressed,
                                   std::function<void()> action) {
        return makeRef<MenuItem>(normal, pressed, std::move(action));
    }

    void setEnabled(bool enabled) { m_listener.setEnabled(enabled); }

private:
    bool showPressed(bool pressed);

    Node* m_normal;
    Node* m_pressed;
    TouchListener m_listener;
};

}  // namespace orb
