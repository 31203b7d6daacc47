#pragma once

#include "app/online/PlayerDataInfo.h"

namespace orb {

/// One player of a play: a copy of their identity and match counts, their seat and their clock, in seconds.
struct PlayerGameInfo : PlayerDataInfo {
    /// Stops the clock and winds it back.
    void initGameTime();
    /// Starts the clock afresh.
    void resetGameTime(float limit);
    /// Advances the clock if `seat` is this player's. False on the one step in which it runs out.
    bool checkGameTime(int seat, float dt);
    /// Gives time back.
    void addGameTime(float seconds);
    float getRemainTime(int seat) const;

    int m_seat = 0;
    bool m_clockOn = false;
    float m_elapsed = 0;
    float m_limit = 0;
    /// Counts on while the clock is off.
    float m_total = 0;
};

}  // namespace orb
