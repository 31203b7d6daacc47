/*
 * Both readings go through wallClock(), so a time held in g_fixedTime replaces the system clock
 * for seconds and microseconds alike.
 */
#include "engine/base/Clock.h"

namespace orb {
namespace {

std::optional<WallTime> g_fixedTime;

}  // namespace

WallTime wallClock() {
    return g_fixedTime ? *g_fixedTime : std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now());
}

std::int64_t wallClockSeconds() {
    return std::chrono::floor<std::chrono::seconds>(wallClock()).time_since_epoch().count();
}

void fixWallClock(std::optional<WallTime> time) {
    g_fixedTime = time;
}

}  // namespace orb
