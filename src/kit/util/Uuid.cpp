/*
 * Builds a time-based UUID from the wall clock and a small generator whose state is g_nSeed. Both
 * the node bytes and the clock sequence start from the clock's current second, so within one
 * second it is the time part that tells identifiers apart.
 */
#include "kit/util/Uuid.h"

#include <fmt/format.h>

#include <span>

#include "engine/base/Clock.h"

namespace orb {
namespace {

void seedFromClock() {
    g_nSeed = static_cast<std::uint64_t>(wallClockSeconds());
}

}  // namespace

int _rand() {
    // The state wraps at 64 bits; the output is its bits 16 to 30.
    g_nSeed = g_nSeed * 214013 + 2531011;
    return static_cast<int>(g_nSeed >> 16 & 0x7fff);
}

std::array<std::uint8_t, 14> get_random() {
    seedFromClock();
    std::array<std::uint8_t, 14> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const int output = _rand();
        bytes[i] = static_cast<std::uint8_t>(output);
        bytes[i + 1] = static_cast<std::uint8_t>(output >> 8);
    }
    return bytes;
}

std::uint64_t get_system_time() {
    constexpr std::uint64_t kStepsBefore1970 = 122192928000000000;
    return static_cast<std::uint64_t>(wallClock().time_since_epoch().count()) * 10 + kStepsBefore1970;
}

std::string M_Create_UUID() {
    constexpr unsigned kVersion = 0x1000;
    constexpr unsigned kVariant = 0x8000;
    constexpr std::uint8_t kNoRealAddress = 1;

    const std::uint64_t time = get_system_time();
    auto node = get_random();
    // This bit marks a node that is not the address of a network card.
    node[0] |= kNoRealAddress;
    seedFromClock();
    // Keeps 14 bits and sets the top two to binary 10, which gives 8000 to BFFF.
    const unsigned clockSequence = (_rand() & 0x3fff) | kVariant;
    // The time goes out low 32 bits first, then the middle 16, then the high bits under the
    // version digit. Six of the 14 random bytes are used.
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:02X}", time & 0xffffffff, time >> 32 & 0xffff,
                       time >> 48 | kVersion, clockSequence, fmt::join(std::span(node).first(6), ""));
}

}  // namespace orb
