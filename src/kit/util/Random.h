#pragma once

#include <cstdint>

namespace orb {

class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint32_t seed = 1) : m_high(seed), m_low(seed ^ kSeedMask) {}
    bool operator==(const RandomGenerator&) const = default;

    std::uint32_t next() {
        m_high = (m_high >> 2) + (m_high << 2) + m_low;
        m_low += m_high;
        return m_high;
    }
    /// The remainder of the next value; `count` must be positive.
    int below(std::size_t count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

private:
    static constexpr std::uint32_t kSeedMask = 1231121986;

    std::uint32_t m_high;
    std::uint32_t m_low;
};

namespace vtutils {

/// The generator behind every random decision of the game, which the functions below work on. Main thread only.
RandomGenerator& generator();
/// Seeds from the wall clock, in whole seconds.
void srand();
void srand(std::uint32_t seed);
/// Callers take a remainder of the value.
std::uint32_t rand();

}  // namespace vtutils
}  // namespace orb
