/*
 * Holds stereo sound as a plain vector of frames at one fixed sample rate, with the conversions
 * from seconds, decibels and positions that go with it.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace orb::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

struct Frame {
    double left = 0;
    double right = 0;

    Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    Frame operator*(double gain) const { return {left * gain, right * gain}; }
    // The mean of both sides, so equal sides of 1 have a power of 1.
    double power() const { return (left * left + right * right) / 2; }
    double peak() const { return std::fmax(std::abs(left), std::abs(right)); }
};

/// Full scale is 1.
using Signal = std::vector<Frame>;

// Rounds to the nearest frame; `seconds` must not be negative, as the result is unsigned.
inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A factor for amplitudes: -20 gives 0.1.
inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Each side's gain for a position from -1 (left) to 1 (right), at constant power.
inline Frame panned(double position) {
    // The centre gives 1 on both sides, and a far side 1.41 and 0.
    return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

}  // namespace orb::synth
