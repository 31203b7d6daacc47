/*
 * Builds, inverts and bounds 2D affine transforms.
 */
#include "engine/base/Geometry.h"

namespace orb {

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // With y upwards a positive angle turns clockwise: at 90 degrees the x axis lands on (0, -1).
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Affine result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // The origin of `result` is still zero here, so this call applies the inverted axes alone.
    result.origin = -result(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Negative components pull the low corner down: across (0, -10) and up (20, 0) from corner (0,
    // 0) give x 0, y -10, width 20, height 10.
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

}  // namespace orb
