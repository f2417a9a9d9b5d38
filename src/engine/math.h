#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mire {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    /// The unit vector that many degrees counter-clockwise from the x axis.
    static Vec2 fromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

    float length() const { return std::sqrt(x * x + y * y); }
    /// Degrees counter-clockwise from the x axis, -180 to 180.
    float angle() const { return std::atan2(y, x) * kRadToDeg; }
    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const { return length() > 1e-5f ? *this / length() : Vec2{}; }
    Vec2 rotated(float degrees) const {
        const Vec2 turn = fromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    friend constexpr Vec2 operator/(Vec2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    bool isFinite() const { return xy().isFinite() && std::isfinite(z); }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    friend constexpr Vec3 operator/(Vec3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr Rect grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// Channels from 0 to 1, alpha not premultiplied. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color hex(std::uint32_t rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static Color hsv(float hue, float saturation, float value);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An affine map of space: where it sends the three unit axes and the origin.
struct Matrix {
    Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1}, origin;

    /// Scales, turns about z, x and y in that order (degrees), then moves.
    static Matrix compose(Vec3 position, Vec3 angles, Vec3 scale);

    constexpr Vec3 direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 point(Vec3 p) const { return direction(p) + origin; }
    /// The point that `point` sends to `p`. An axis scaled to nothing yields 0.
    Vec3 inversePoint(Vec3 p) const;
    /// The greater of the lengths that a unit along x and a unit along y take in the x-y plane.
    float largestScale() const { return std::max(xAxis.xy().length(), yAxis.xy().length()); }
    /// Whether the picture in the x-y plane comes out mirrored.
    constexpr bool mirrors() const { return xAxis.x * yAxis.y < xAxis.y * yAxis.x; }

    friend constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
        return {a.direction(b.xAxis), a.direction(b.yAxis), a.direction(b.zAxis), a.point(b.origin)};
    }
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

constexpr float clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float clamp01(float value) { return clamp(value, 0, 1); }

/// From `a` at 0 to `b` at 1; `t` is clamped to that range.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
/// How far `value` lies from `a` to `b`, clamped to 0 to 1.
constexpr float inverseLerp(float a, float b, float value) { return a == b ? 0 : clamp01((value - a) / (b - a)); }

constexpr float moveTowards(float from, float to, float maxStep) { return from + clamp(to - from, -maxStep, maxStep); }
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    return distance(from, to) <= maxStep ? to : from + (to - from).normalized() * maxStep;
}

/// `value` brought into [0, length).
float repeat(float value, float length);
/// The shortest turn from one angle to another, -180 to 180 degrees.
inline float deltaAngle(float from, float to) { return repeat(to - from + 180, 360) - 180; }
/// The nearest whole number, halves to even. Saturates, and gives 0 for NaN.
int roundToInt(float value);
int floorToInt(float value);

/// One step of a critically damped approach that takes about `smoothTime` seconds. The caller keeps `velocity`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Smooth noise of about 0 to 1 with features one unit across; the same in every run.
float perlinNoise(float x, float y);

}  // namespace mire
