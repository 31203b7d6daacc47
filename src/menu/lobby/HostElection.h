#pragma once

namespace orb {

struct PlayerDataInfo;

/// Whether `me` hosts the match. Both devices ask with the roles swapped, and unless they share one participant id
/// exactly one hears yes: the one with the weaker record.
bool hostsMatch(const PlayerDataInfo& me, const PlayerDataInfo& opponent);

}  // namespace orb
