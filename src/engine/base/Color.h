/*
 * Holds plain 8-bit colours and scales a colour by its alpha for premultiplied use.
 */
#pragma once

#include <cstdint>

namespace orb {

struct Color3 {
    constexpr bool operator==(const Color3&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct Color4 {
    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

constexpr Color4 premultiplied(Color3 color, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest value: channel 3 at alpha 128 gives (384 + 127) / 255 = 2,
    // where plain division would give 1.
    const auto scale = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

}  // namespace orb
