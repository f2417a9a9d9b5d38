#pragma once

// Behaviours that place their own object by the main camera, another object or a key.
#include <array>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/input/key.h"

namespace mire {

/// A parallax layer that moves at half the camera's speed. It keeps its repeating strip, a child, within one `width`
/// to the left of the camera.
class Midground : public Behaviour {
public:
    Ref<Object> inside;
    float width;
    /// It follows the camera vertically too.
    bool y;

    explicit Midground(Ref<Object> strip = {}, float repeatWidth = 9.4f, bool followY = false)
        : inside(strip), width(repeatWidth), y(followY) {}

    void lateUpdate() override;
};

/// A far backdrop, as a child of the camera: it drifts against a tenth of the camera's motion.
class CutsceneHills : public Behaviour {
public:
    void update() override;
};

/// Eases a camera towards the point where `target` stood at the start.
class Follow : public Behaviour {
public:
    Ref<Object> target;
    Vec2 targetPos;

    explicit Follow(Ref<Object> startAt = {}) : target(startAt) {}

    void SetPosX(float x) { targetPos.x = x; }
    void SetPosY(float y) { targetPos.y = y; }

    void start() override;
    void update() override;
};

/// Eases a child of the camera to the view's left edge or, in the Desert, to its right one.
class MoveIfDesert : public Behaviour {
public:
    /// How far inside each edge it stands.
    float desertXPos, regularXPos;

    explicit MoveIfDesert(float insetInDesert = 0, float inset = 0) : desertXPos(insetInDesert), regularXPos(inset) {}

    void update() override;
};

/// Lifts its object while a key is held.
class MoveIfButtonPressed : public Behaviour {
public:
    Key keyCode;
    /// An offset from where it starts.
    float newYPosition;

    MoveIfButtonPressed(Key key, float lift) : keyCode(key), newYPosition(lift) {}

    void start() override;
    void update() override;

private:
    float oldYPosition_ = 0;
};

/// Slides in from beyond one side to `startPos.x` whenever it is enabled, in a third of a second of real time.
class EnterFromSide : public Behaviour {
public:
    bool left;
    Vec2 startPos;
    Curve anim;

    explicit EnterFromSide(bool fromLeft = false, float localX = 0, Curve curve = Curve::easeOut())
        : left(fromLeft), startPos(localX, 0), anim(std::move(curve)) {}

    void onEnable() override { progress_ = 0; }
    void update() override;

private:
    float progress_ = 0;
};

/// A sprite that keeps under a duck, and fades away beyond the ends of its ground.
class DuckShadow : public Behaviour {
public:
    Ref<Object> duck;
    /// The lower and the upper world x.
    std::array<float, 2> xLimits;
    float offset;

    DuckShadow(Ref<Object> caster, float leftEnd, float rightEnd, float offsetX = 0)
        : duck(caster), xLimits{leftEnd, rightEnd}, offset(offsetX) {}

    void start() override;
    void update() override;

private:
    float startAlpha_ = 1;
};

}  // namespace mire
