#pragma once

#include <cstdint>

// The generator behind every random decision of the game. Main thread only.
namespace orb::vtutils {

/// Seeds from the wall clock, in whole seconds.
void srand();
void srand(std::uint32_t seed);
/// Callers take a remainder of the value.
std::uint32_t rand();

}  // namespace orb::vtutils
