/*
 * Gives objects small motions of their own, mostly from a sine whose phase grows with game time.
 * start records the resting pose or picks random phases, and update works from them. Some
 * behaviours set a pose outright and overwrite other movement, while Sway and RotateY add to the
 * pose they find.
 */
#include "shell/behaviours/idle_motion.h"

#include "engine/draw/sprite.h"
#include "engine/random.h"
#include "shell/extension_methods.h"

namespace mire {
namespace {

constexpr float kBobStartPhases = 6;
constexpr float kLeastSwayFactor = 0.5f, kGreatestSwayFactor = 2;
constexpr float kSpinDegreesPerSecond = 100;

float randomPhase() { return Random::value() * 2 * kPi; }

}  // namespace

void IdleBob::start() {
    startPos = object().localPosition();
    // The two axes share one mean, so with `scale` set an object of scale 2 by 4 pulses around 3
    // on both.
    startScale = (object().localScale().x + object().localScale().y) / 2;
    startRotation = object().localAngles().z;
    if (!randomStart) return;
    for (float* phase : {&xPhase_, &yPhase_, &tiltPhase_, &scalePhase_}) *phase = randomPhase();
}

void IdleBob::update() {
    xPhase_ += Time::deltaTime() * moveSpeed.x;
    yPhase_ += Time::deltaTime() * moveSpeed.y;
    tiltPhase_ += Time::deltaTime() * tiltSpeed;
    scalePhase_ += Time::deltaTime() * scaleSpeed;

    // Measured from the recorded start and not from the current position, so errors cannot pile
    // up.
    object().setLocalPosition(startPos + moveAmount * Vec2{std::sin(xPhase_), std::sin(yPhase_)});
    SetLocalRotation(object(), startRotation + tiltAmount * std::sin(tiltPhase_));
    if (scale) SetScaleXY(object(), startScale + scaleAmount * std::sin(scalePhase_));
}

void Bob::start() { phase_ = {Random::value() * kBobStartPhases, Random::value() * kBobStartPhases}; }

void Bob::update() {
    // The speeds are radians per frame at `kFrameRate`, which this converts to elapsed time.
    phase_ += Vec2{speedx, speedy} * Time::deltaTime() * Time::kFrameRate;
    // Swings about the parent's origin: the object's own starting position is not kept.
    SetLocalPos(object(), {amountx * std::sin(phase_.x), amounty * std::sin(phase_.y)});
}

void Sway::start() {
    addBones(object());
    speed *= Random::range(kLeastSwayFactor, kGreatestSwayFactor);
    amount *= Random::range(kLeastSwayFactor, kGreatestSwayFactor);
    phase_ = randomPhase();
}

// Lists the object first and then its children, depth first. An inactive child is left out with
// everything below it, and the list is not gathered again later.
void Sway::addBones(Object& bone) {
    if (!bone.activeSelf()) return;
    bones_.emplace_back(bone);
    for (const Ref<Object>& child : bone.children()) addBones(*child);
}

void Sway::update() {
    // The turns add up, so with the phase at a standstill the bones would wind round and round.
    if (Time::deltaTime() == 0) return;
    phase_ += speed * Time::deltaTime();
    const float turn = amount * std::sin(phase_);
    for (std::size_t k = 0; k < bones_.size(); ++k) {
        // Later bones turn further: a turn of 2 adds 1, 3 and 5 to the first three. A bone may
        // have gone since the start, hence the check.
        if (bones_[k]) bones_[k]->setLocalAngles(bones_[k]->localAngles() + Vec3{0, 0, (k + 0.5f) * turn});
    }
}

void IdleMotion::Rotate::start() { angle = object().angles(); }

void IdleMotion::Rotate::update() {
    angle.y += kSpinDegreesPerSecond * Time::deltaTime();
    object().setAngles(angle);
}

void RotateY::update() {
    if (!keepYZero) object().setAngles(object().angles() + Vec3{0, speed * Time::deltaTime(), 0});
}

void RotateY::lateUpdate() {
    if (keepYZero) SetRotation(object(), object().angle());
}

// The angle follows from the position alone: at x = 3 a coefficient of -20 gives -60.
void RotateWithXPosition::update() { SetRotation(object(), object().position().x * coefficient); }

void RandomRotation::start() { SetRotation(object(), Random::value() * 360); }

void Tree::start() {
    if (!sprites.empty()) object().get<Sprite>().image = Random::pick(sprites);
}

void KeepUpright::lateUpdate() { SetRotation(object(), 0); }

void KeepYPosition::lateUpdate() { SetPosY(object(), position); }

// The side is judged by the world position but set in local space; exactly 0 counts as left.
void MirrorX::update() { SetLocalPosX(object(), object().position().x > 0 ? x : -x); }

}  // namespace mire
