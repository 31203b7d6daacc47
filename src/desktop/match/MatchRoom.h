#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "desktop/host/Profile.h"
#include "desktop/host/Toasts.h"

namespace orb {

class MatchLink;
struct LinkEvent;

/// Plays the online service's part in a match: it turns what happens on the link into the replies that the game
/// expects. The peer's frames only ever become peer messages.
class MatchRoom {
public:
    MatchRoom(const Profile& profile, Toasts& toasts, std::string address);
    ~MatchRoom();

    void seek();
    void leave();
    /// Dropped unless there is an opponent.
    void send(std::string text);

    /// Passes on what the link has to tell, waiting at most that long for it. It runs by itself in every step.
    void pump(std::chrono::milliseconds patience = {});

private:
    enum class State { Idle, Connecting, Waiting, Paired };

    void handle(const LinkEvent& event);
    void showWaiting();
    void enter(const LinkEvent& paired);
    void stopWaiting();
    void close();

    const Profile& m_profile;
    Toasts& m_toasts;
    const std::string m_address;
    std::unique_ptr<MatchLink> m_link;
    State m_state = State::Idle;
    Timers m_timers;
};

}  // namespace orb
