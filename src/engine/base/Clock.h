#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace orb {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The one place where the date and time enter the game.
WallTime wallClock();
/// The same, in seconds since 1970.
std::int64_t wallClockSeconds();
/// Stops the wall clock at a time, so that a run can be repeated; nothing hands it back to the system.
void fixWallClock(std::optional<WallTime> time);

}  // namespace orb
