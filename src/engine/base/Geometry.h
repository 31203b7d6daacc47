#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb {

/// A point or an offset. The origin is at the bottom left and y grows upwards.
struct Vec2 {
    constexpr Vec2() = default;
    /// Takes any kind of number, so layouts can mix whole and fractional ones.
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(auto width, auto height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : Rect(Vec2(x, y), Size(width, height)) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// Has no area if the two do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(x, other.x), std::max(y, other.y));
        const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
        return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
    }

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A 2D transform: where the two unit axes and the origin go.
struct Affine {
    /// Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    /// A transform that flattens the plane has none; its stand-in sends every point far away.
    Affine inverse() const;
    Rect bounds(const Rect& rect) const;
    constexpr bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;
};

}  // namespace orb
