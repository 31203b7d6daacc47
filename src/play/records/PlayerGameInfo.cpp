/*
 * Runs one player's clock: steps for the matching seat add up until the limit, where the clock
 * switches itself off.
 */
#include "play/records/PlayerGameInfo.h"

#include <algorithm>
#include <limits>

namespace orb {

void PlayerGameInfo::initGameTime() {
    m_clockOn = false;
    m_elapsed = 0;
    m_total = 0;
}

void PlayerGameInfo::resetGameTime(float limit) {
    initGameTime();
    m_limit = limit;
    m_clockOn = true;
}

bool PlayerGameInfo::checkGameTime(int seat, float dt) {
    if (seat != m_seat) return true;
    if (m_total + dt < std::numeric_limits<float>::max()) m_total += dt;
    if (!m_clockOn) return true;
    // With a limit of 60, a step of 0.5 at 59.9 stops at exactly 60 and returns false; the next
    // step returns true again.
    m_elapsed = std::min(m_elapsed + dt, m_limit);
    m_clockOn = m_elapsed < m_limit;
    return m_clockOn;
}

void PlayerGameInfo::addGameTime(float seconds) {
    // A clock that has already run out stays off.
    m_elapsed = std::max(m_elapsed - seconds, 0.0f);
}

float PlayerGameInfo::getRemainTime(int seat) const {
    return seat == m_seat && m_limit != 0 ? m_limit - m_elapsed : m_limit;
}

}  // namespace orb
