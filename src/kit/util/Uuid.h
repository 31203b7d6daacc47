#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orb {

/// The state of the identifier's own generator, which leaves the game's random sequence alone.
inline std::uint64_t g_nSeed = 0;

/// One step of that generator: 0 to 32767.
int _rand();
/// Seeds it with the wall clock's second and gives seven outputs, each low byte first.
std::array<std::uint8_t, 14> get_random();
/// The wall clock in steps of 100 ns since 1582-10-15.
std::uint64_t get_system_time();

/// A time-based (version 1) UUID: 36 upper-case characters.
std::string M_Create_UUID();

}  // namespace orb
