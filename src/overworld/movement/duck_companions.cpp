/*
 * Drives two helpers from input, frame by frame: an arrow that shows the push of the stick at the
 * duck's position, and a duck that follows the held pointer from side to side. They share no state
 * with each other.
 */
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kArrowOpacity = 0.25f;
constexpr float kFollowUnitsPerSecond = 3, kFollowSlack = 0.1f, kFollowAnimationSpeed = 1.5f;

}  // namespace

void DirectionArrow::lateUpdate() {
    const Vec2 push{Input::axis("Horizontal"), Input::axis("Vertical")};
    // Width and opacity both follow the push: half a push gives 0.5 and 0.125, and none hides the
    // arrow.
    SetScaleX(*inside, push.length());
    SetAlpha(inside->get<Sprite>(), push.length() * kArrowOpacity);
    SetLocalRotation(*inside, push.angle());
    object().setPosition(CameraLinks::get().duck->object().position());
}

void OverworldDuck::awake() {
    ac = object().get<AnimationControl>();
    aa = object().get<AnimationAvatarNoXML>();
    ac->gotoAndPlay(Animations::mStandSide);
}

void OverworldDuck::update() {
    const auto play = [this](const char* state, float speed) {
        ac->gotoAndPlay(state, speed, /*onlyIfNotPlayingAlready=*/true);
    };
    if (!Input::mouseHeld()) return play(standingState(aa->duckDirection), 1);

    const Vec2 pointer = GetWorldMousePosition(Camera::main()).xy();
    const float way = pointer.x - object().position().x;
    // At 60 frames a second a step is 0.05 units, less than the slack, so the duck does not
    // overshoot the pointer and flip to and fro.
    if (std::abs(way) <= kFollowSlack) return play(Animations::mStandSide, kFollowAnimationSpeed);

    targetPosition = pointer;
    aa->ChangeDirection(way > 0 ? Facing::right : Facing::left);
    play(Animations::mWalkSide, kFollowAnimationSpeed);
    MoveX(object(), Sign(way) * kFollowUnitsPerSecond * Time::deltaTime());
}

}  // namespace mire
