#pragma once

#include "engine/behaviour.h"

namespace mire {

/// The view: the part of the window that the game is drawn in, from 4:3 to 21:9. Screen positions are pixels from its
/// bottom left.
namespace Screen {

inline constexpr float kMinAspect = 4.f / 3, kMaxAspect = 21.f / 9;

int width();
int height();
inline float aspect() { return static_cast<float>(width()) / height(); }
/// Makes the view the largest that fits a window of that size.
void fitWindow(int windowWidth, int windowHeight);

}  // namespace Screen

/// An orthographic camera that looks along z. It sees what lies beyond its own z.
class Camera : public Behaviour {
public:
    /// Half the view's height, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::hex(0x3a2a32);

    /// The main camera of the loaded scene; throws before the first scene.
    static Camera& main();

    /// Half the view's width and height, in world units.
    Vec2 halfSize() const { return {orthographicSize * Screen::aspect(), orthographicSize}; }
    /// The world rectangle that holds the view; for a turned camera it holds a little more.
    Rect bounds() const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 viewportToWorld(Vec2 point) const;
    Vec2 worldToViewport(Vec2 point) const;
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 point) const;

    /// Shakes the picture by up to `magnitude` units, dying away over `duration` seconds of real time. Game code never
    /// sees the camera move, and what is attached to the camera keeps still.
    void shake(Vec3 magnitude, float duration);
    Vec2 shakeOffset() const { return shakeOffset_; }

private:
    void animationUpdate() override;

    struct Shake {
        Vec2 magnitude;
        float duration, elapsed;
    };
    std::vector<Shake> shakes_;
    Vec2 shakeOffset_;
};

}  // namespace mire
