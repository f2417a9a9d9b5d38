/*
 * Holds the heavier arithmetic behind the vector, colour and matrix types: composing and inverting
 * transforms, wrapping, rounding, damping and noise. The functions keep no state; `smoothDamp`
 * leaves its velocity with the caller.
 */
#include "engine/math.h"

#include <limits>

#include <glm/gtc/noise.hpp>

namespace mire {
namespace {

float dot3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross3(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Works in double, which holds both int limits exactly where float cannot. Converting an
// out-of-range or NaN value to int directly would be undefined.
int saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

Color Color::hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue runs from 0 to 1 and wraps. For hue 0 the sectors are 5, 3 and 1, which clamp to 0,
        // 1 and 1: red gets `value`, the others `value * (1 - saturation)`.
        const float sector = repeat(offset + hue * 6, 6);
        return value * (1 - saturation * clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Matrix Matrix::compose(Vec3 position, Vec3 angles, Vec3 scale) {
    const Vec2 z = angles.z == 0 ? Vec2{1, 0} : Vec2::fromAngle(angles.z);
    // The columns are the turned unit axes, each already scaled, so scaling comes before turning.
    // With z at 90 degrees the x axis points along +y.
    Matrix result{Vec3{z.x, z.y} * scale.x, Vec3{-z.y, z.x} * scale.y, {0, 0, scale.z}, {}};
    if (angles.x != 0 || angles.y != 0) {
        const Vec2 x = Vec2::fromAngle(angles.x), y = Vec2::fromAngle(angles.y);
        const Matrix aboutX{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}, {}};
        const Matrix aboutY{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}, {}};
        // The rightmost factor acts first, so this turns about z, then x, then y.
        result = aboutY * aboutX * result;
    }
    // Set last, so that the turns do not swing the position about the origin.
    result.origin = position;
    return result;
}

Vec3 Matrix::inversePoint(Vec3 p) const {
    const Vec3 offset = p - origin;
    // The signed volume spanned by the axes; near 0 they no longer fill space and the division
    // below would blow up.
    const float volume = dot3(xAxis, cross3(yAxis, zAxis));
    if (std::abs(volume) > 1e-12f) {  // Cramer's rule
        return Vec3{dot3(offset, cross3(yAxis, zAxis)), dot3(offset, cross3(zAxis, xAxis)),
                    dot3(offset, cross3(xAxis, yAxis))} /
               volume;
    }
    // Flattened space has no inverse; projecting keeps the axes that are left.
    const auto along = [&](Vec3 axis) { return dot3(axis, axis) > 1e-12f ? dot3(offset, axis) / dot3(axis, axis) : 0; };
    // With scale (2, 0, 1) and an offset of (6, 3, 0), x is 12 / 4 = 3 and the flattened y gives
    // 0.
    return {along(xAxis), along(yAxis), along(zAxis)};
}

float repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // -30 in 360 gives 330. A tiny negative value rounds up to 360 itself, and so becomes 0, as
    // does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // rounding can land just outside
}

int roundToInt(float value) { return saturate(std::nearbyint(value)); }
int floorToInt(float value) { return saturate(std::floor(value)); }

// The exact solution of x'' = -w²x - 2wx' over one step, so it is stable for a step of any length.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor on `smoothTime` keeps a time of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    // `drift` must be taken from the old velocity, before this line replaces it. From 1 to 0 at
    // rest, with both times 1, drift is 2 and the result 3 * exp(-2), about 0.41.
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

// Perlin noise is 0 at whole coordinates, so this gives 0.5 at all of them.
float perlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

}  // namespace mire
