#include "kit/util/Random.h"

#include "engine/base/Clock.h"

namespace orb::vtutils {

RandomGenerator& generator() {
    static RandomGenerator shared;
    return shared;
}

void srand() {
    srand(static_cast<std::uint32_t>(wallClockSeconds()));
}

void srand(std::uint32_t seed) {
    generator() = RandomGenerator(seed);
}

std::uint32_t rand() {
    return generator().next();
}

}  // namespace orb::vtutils
