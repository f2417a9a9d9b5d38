/*
 * Places objects from the main camera, a target, a key or a clock. Follow and MoveIfDesert cover a
 * fixed share of the remaining way in each frame, so their pace depends on the frame rate. The
 * entry slide and the shadow's fade count unscaled seconds instead.
 */
#include "shell/behaviours/placement.h"

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kMidgroundParallax = 0.5f, kHillsParallax = 0.1f;
constexpr Vec3 kHillsOffset{0, -1.5f, 11};
constexpr float kEasePerFrame = 0.25f;
constexpr float kCameraZ = -10;
constexpr float kEntryDistance = 13, kEntriesPerSecond = 3;
constexpr float kShadowFadePerSecond = 2;

Vec3 cameraPosition() { return Camera::main().object().position(); }

}  // namespace

void Midground::lateUpdate() {
    const Vec3 camera = cameraPosition();
    SetPosX(object(), camera.x * kMidgroundParallax);
    if (y) SetPosY(object(), camera.y * kMidgroundParallax);
    // The strip has just moved along with its layer, so it is checked afterwards. With a width of
    // 9.4 and the camera at 10, a strip at 0 goes to 9.4. One frame shifts it by one width at
    // most, so a long camera jump takes several frames to make up.
    if (inside->position().x < camera.x - width) MoveX(*inside, width);
    if (inside->position().x > camera.x) MoveX(*inside, -width);
}

// The camera's z counts too: at -10 it makes the local z 11 + 1 = 12.
void CutsceneHills::update() { object().setLocalPosition(kHillsOffset - cameraPosition() * kHillsParallax); }

// Overwrites whatever SetPosX and SetPosY set before it.
void Follow::start() { targetPos = target->position().xy(); }

void Follow::update() { object().setPosition({lerp(object().position().xy(), targetPos, kEasePerFrame), kCameraZ}); }

void MoveIfDesert::update() {
    const float edge = Camera::main().halfSize().x;
    const float targetPos = OverworldGlobals::currentWorld == Worlds::DESERT ? edge - desertXPos : regularXPos - edge;
    MoveX(object(), (targetPos - object().localPosition().x) * kEasePerFrame);
}

void MoveIfButtonPressed::start() { oldYPosition_ = object().position().y; }

void MoveIfButtonPressed::update() { SetPosY(object(), oldYPosition_ + (Input::keyHeld(keyCode) ? newYPosition : 0)); }

void EnterFromSide::update() {
    progress_ = std::min(1.f, progress_ + kEntriesPerSecond * Time::unscaledDeltaTime());
    // A curve value of 0 puts the object 13 units out, 0.5 puts it 6.5 out, and 1 puts it at
    // startPos.x.
    const float remaining = kEntryDistance * (1 - anim.evaluate(progress_));
    SetLocalPosX(object(), startPos.x + (left ? -remaining : remaining));
}

void DuckShadow::start() { startAlpha_ = object().get<Sprite>().color.a; }

void DuckShadow::update() {
    const float x = duck->position().x + offset;
    SetPosX(object(), x);
    float& alpha = object().get<Sprite>().color.a;
    const bool overGround = x >= xLimits[0] && x <= xLimits[1];
    // A full fade from an alpha of 1 takes half a second.
    alpha = moveTowards(alpha, overGround ? startAlpha_ : 0, kShadowFadePerSecond * Time::unscaledDeltaTime());
}

}  // namespace mire
