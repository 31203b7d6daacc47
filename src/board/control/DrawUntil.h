#pragma once

#include <optional>

#include "kit/util/Random.h"

namespace orb {

/// Draws numbers below `count` until one is accepted. It gives up only when, in all likelihood, none ever would be.
std::optional<int> drawUntil(RandomGenerator& random, std::size_t count, auto accepts) {
    constexpr int kMaxDraws = 4000;
    for (int draws = 0; count > 0 && draws < kMaxDraws; ++draws) {
        if (const int value = random.below(count); accepts(value)) return value;
    }
    return std::nullopt;
}

}  // namespace orb
