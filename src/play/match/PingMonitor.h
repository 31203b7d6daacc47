#pragma once

#include <cstdint>

namespace orb {

/// Rates the connection to the opponent by how soon pings are answered. Times are in milliseconds.
class PingMonitor {
public:
    /// Seconds between two pings.
    static constexpr float kInterval = 5;

    /// Notes a ping that is about to be sent. False, with a fresh start at level 0, if too many have gone unanswered.
    bool notePing(std::int64_t now);
    void noteAnswer(std::int64_t now);
    /// From 0, the worst, to 4.
    int level() const { return m_level; }

private:
    int m_unanswered = 0;
    int m_level = 4;
    std::int64_t m_sentAt = 0;
};

}  // namespace orb
