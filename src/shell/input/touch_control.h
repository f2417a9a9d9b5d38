#pragma once

#include "engine/behaviour.h"

namespace mire {

class Scene;
class Sprite;

/// Touches in a vertical band of the view, from `start` to `end` as fractions of its width; the bounds belong to no
/// band. The held mouse button is a touch too.
namespace TouchControl {

/// A touch began there in this frame.
bool TouchDownInRegion(float start, float end);
/// A touch is there, even one that is just lifting.
bool TouchInRegion(float start, float end);

}  // namespace TouchControl

/// Shows the player a touch band at the start of a game: its sprite covers the band, fades in and out with its arrow,
/// and is gone after 3.5 seconds of game time.
class OnScreenButton : public Behaviour {
public:
    /// Fractions of the view's width.
    float bandStart, bandEnd;
    Ref<Sprite> arrow;

    OnScreenButton(float start, float end, Ref<Sprite> sign) : bandStart(start), bandEnd(end), arrow(sign) {}

    void lateUpdate() override;

private:
    float age_ = 0;
};

/// A ready band whose arrow points that many degrees counter-clockwise from the right.
///
///     addOnScreenButton(scene, 0, 0.5f, 180);
Object& addOnScreenButton(Scene& scene, float start, float end, float arrowDegrees);

}  // namespace mire
