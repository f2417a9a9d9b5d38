/*
 * Ends short-lived effects by size, by leaving the view or by animation events, which the
 * constructors bind by name to methods, and starts a bomb's sound or a camera rumble.
 */
#include "shell/effects/self_ending.h"

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"

namespace mire {
namespace {

constexpr float kPopGrowthPerSecond = 2;
constexpr float kUnseenSeconds = 1;
constexpr Vec3 kRumbleMagnitude{0.05f, 0.05f, 0.05f};
constexpr float kRumbleSeconds = 16;

}  // namespace

void BallPop::update() {
    // Only the x scale is read back, so it sets the size for both axes.
    SetScaleXY(object(), object().localScale().x + kPopGrowthPerSecond * Time::deltaTime());
    if (object().localScale().x > 1) object().destroy();
}

BombFX::BombFX() {
    receive("deleteme", [this] { deleteme(); });
    // Accepts the event but does nothing, unlike `stoper`, which freezes its clip.
    receive("stop", [] {});
}

void BombFX::start() { SFX::PlayRandomSoundEffect(SFX::SoundEffect::bomb); }

DestroyAfterAnimation::DestroyAfterAnimation() {
    receive("kill", [this] { kill(); });
}

void DestroyUponBecomingInvisible::onBecameInvisible() { object().destroy(kUnseenSeconds); }

EffectRemoveSelf::EffectRemoveSelf() {
    receive("removeMe", [this] { removeMe(); });
}

stoper::stoper() {
    receive("killme", [this] { killme(); });
    receive("deleteme", [this] { deleteme(); });
    receive("stop", [this] { stop(); });
}

// Speed 0 holds the current picture; the object itself stays.
void stoper::stop() { object().get<Animator>().speed = 0; }

void CutsceneShake::start() { Camera::main().shake(kRumbleMagnitude, kRumbleSeconds); }

}  // namespace mire
