/*
 * Each curve turns a share of time from 0 to 1 into a share of change that starts at 0 and ends at
 * 1, or within a thousandth of it for elasticOut().
 */
#include "engine/actions/Actions.h"

namespace orb::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

float linear(float t) {
    return t;
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float backOut(float t) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    const float left = 1 - t;
    return 1 + left * left * (kPull - (kPull + 1) * left);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

}  // namespace orb::ease
