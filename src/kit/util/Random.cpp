#include "kit/util/Random.h"

#include "engine/base/Clock.h"

namespace orb::vtutils {
namespace {

constexpr std::uint32_t kSeedMask = 1231121986;

std::uint32_t g_high = 1;
std::uint32_t g_low = g_high ^ kSeedMask;

}  // namespace

void srand() {
    srand(static_cast<std::uint32_t>(wallClockSeconds()));
}

void srand(std::uint32_t seed) {
    g_high = seed;
    g_low = seed ^ kSeedMask;
}

std::uint32_t rand() {
    g_high = (g_high >> 2) + (g_high << 2) + g_low;
    g_low += g_high;
    return g_high;
}

}  // namespace orb::vtutils
