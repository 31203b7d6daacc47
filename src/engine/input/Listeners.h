#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"

namespace orb {

class Node;

/// One finger, in design coordinates. The object stays at one address from began until ended or cancelled.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

using Touches = std::span<Touch* const>;

enum class KeyCode { Back = 6, Backspace = 7, Enter = 10 };

/// Hears input on behalf of a node, normally as its member. Input is offered in the reverse of the drawing order to
/// every enabled listener in the running scene, whether its node is visible or not.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() { detach(); }

    void attach(Node& node);
    /// Also gives up the touches it has claimed.
    void detach();
    Node* getNode() const { return m_node; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    friend class Node;

    Node* m_node = nullptr;
    bool m_enabled = true;
};

/// Takes touches one by one, before any MultiTouchListener.
struct TouchListener : Listener {
    /// True claims the touch: only then do the other three follow.
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
    /// Keeps a claimed touch from all later listeners.
    bool swallowsTouches = false;
};

/// Hears of every touch that was not swallowed.
struct MultiTouchListener : Listener {
    std::function<void(Touches)> onBegan;
    std::function<void(Touches)> onMoved;
    std::function<void(Touches)> onEnded;
    std::function<void(Touches)> onCancelled;
};

struct KeyListener : Listener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    /// Typed text, in UTF-8.
    std::function<void(std::string_view)> onText;
};

struct WheelListener : Listener {
    /// Notches count up away from the user. True keeps them from later listeners.
    std::function<bool(Vec2 pointer, float notches)> onWheel;
};

}  // namespace orb
