/*
 * Declares the entry point for input and the record kept of every finger that is down. The three
 * touch calls for one id belong together: began creates the finger, moved updates it, and ended or
 * a cancellation removes it. Moves and ends for an unknown id do nothing.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"

namespace orb {

/// Where the window, a test or a script feeds input in. Locations are in design coordinates.
class Input {
public:
    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void cancelTouches();
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void textTyped(std::string_view text);
    void wheelTurned(Vec2 pointer, float notches);

private:
    // Lets a listener that detaches withdraw its claims through forget.
    friend class Listener;

    struct Finger {
        Touch touch;
        // In the order they were offered the touch, front to back.
        std::vector<TouchListener*> claimants;
        bool swallowed = false;
    };

    static void collect(Node& node, std::vector<std::pair<RefPtr<Node>, Listener*>>& found);
    template <class Kind, class Visitor>
    static void offer(Visitor visitor);
    template <class Kind, class Handler, class Argument>
    static void broadcast(Handler handler, Argument argument);
    template <class Handler>
    static void broadcastTouch(Finger& finger, Handler handler);
    template <class Single, class Multi>
    static void deliver(Finger& finger, Single single, Multi multi);
    std::shared_ptr<Finger> moveFinger(int id, Vec2 location);
    void cancel(const std::shared_ptr<Finger>& finger);
    void forget(const Listener& listener);

    // Shared, so each Touch keeps its address when the vector grows and survives removal during a
    // handler.
    std::vector<std::shared_ptr<Finger>> m_fingers;
};

Input& input();

}  // namespace orb
