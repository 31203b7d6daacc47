#include "menu/lobby/HostElection.h"

#include <algorithm>

#include "app/online/PlayerDataInfo.h"

namespace orb {

bool hostsMatch(const PlayerDataInfo& me, const PlayerDataInfo& opponent) {
    if (me.m_win != opponent.m_win) return me.m_win < opponent.m_win;
    if (me.m_lose != opponent.m_lose) return me.m_lose > opponent.m_lose;
    // Signed on every processor, or two devices could disagree.
    return std::ranges::lexicographical_compare(me.m_parId, opponent.m_parId, std::less<signed char>());
}

}  // namespace orb
