/*
 * Keeps the size of the view and converts between world, viewport and pixel coordinates. Pixel
 * conversions go through viewport points, so the camera's position, angle and size enter in one
 * place each way. Shakes add up in a separate offset and leave the camera's transform alone.
 */
#include "engine/camera.h"

#include "engine/random.h"
#include "engine/scene.h"

namespace mire {
namespace {

int viewWidth = 1280, viewHeight = 720;

}  // namespace

int Screen::width() { return viewWidth; }
int Screen::height() { return viewHeight; }

void Screen::fitWindow(int windowWidth, int windowHeight) {
    // A window of 3440 by 1080 gives a view of 2520 by 1080. The floor of 1 keeps later divisions
    // by the size away from zero.
    viewWidth = std::max(1, std::min(windowWidth, roundToInt(windowHeight * kMaxAspect)));
    viewHeight = std::max(1, std::min(windowHeight, roundToInt(windowWidth / kMinAspect)));
}

Camera& Camera::main() { return scene().camera(); }

Rect Camera::bounds() const {
    const Vec2 turn = Vec2::fromAngle(object().angle()), half = halfSize();
    const float cos = std::abs(turn.x), sin = std::abs(turn.y);
    // At a quarter turn cos is 0 and sin is 1, so the half width and half height trade places.
    return Rect::around(object().position().xy(), Vec2{half.x * cos + half.y * sin, half.x * sin + half.y * cos} * 2);
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
    return object().position().xy() + ((point * 2 - Vec2{1, 1}) * halfSize()).rotated(object().angle());
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    const Vec2 local = (point - object().position().xy()).rotated(-object().angle()), half = halfSize();
    return Vec2{local.x / half.x + 1, local.y / half.y + 1} / 2;
}

Vec2 Camera::screenToWorld(Vec2 pixel) const { return viewportToWorld({pixel.x / viewWidth, pixel.y / viewHeight}); }

Vec2 Camera::worldToScreen(Vec2 point) const { return worldToViewport(point) * Vec2(viewWidth, viewHeight); }

void Camera::shake(Vec3 magnitude, float duration) { shakes_.push_back({magnitude.xy(), duration, 0}); }

void Camera::animationUpdate() {
    // Ended shakes go before the division below, so a duration of zero never reaches it. The
    // negated test drops NaN as well.
    std::erase_if(shakes_, [](const Shake& shake) { return !(shake.elapsed < shake.duration); });
    shakeOffset_ = {};
    for (Shake& shake : shakes_) {
        const float spent = shake.elapsed / shake.duration;
        // The strength falls slowly at first: halfway through, three quarters of it is left.
        shakeOffset_ += shake.magnitude * Vec2{Random::range(-1, 1), Random::range(-1, 1)} * (1 - spent * spent);
        shake.elapsed += Time::unscaledDeltaTime();
    }
}

}  // namespace mire
