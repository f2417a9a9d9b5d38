/*
 * Animates a renderer's blur radius, and fakes motion blur with copies of a sprite. `Blur` moves
 * the radius a step each frame; `FakeMotionBlur` makes its copies once in `start` and then spaces
 * them by the travel since they were last placed.
 */
#include "shell/effects/blur.h"

#include "engine/draw/sprite.h"
#include "engine/scene.h"

namespace mire {
namespace {

constexpr float kBlurPerSecond = 10;
/// A move of this length in one frame is a jump, which leaves no trail.
constexpr float kJumpDistance = 5;
constexpr float kDepthPerCopy = 0.01f;

}  // namespace

void Blur::onEnable() {
    // Sharpening starts from the radius that the material already has.
    if (!sharpen) object().get<Renderer>().material.size = 0;
}

void Blur::update() {
    float& radius = object().get<Renderer>().material.size;
    if (!sharpen) {
        const float elapsed = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The last step may overshoot, say from 2.9 to 3.1, and the next frame sets it to `size`.
        radius = radius < size ? radius + kBlurPerSecond * elapsed : size;
    } else if (radius > 0) {
        radius = std::max(0.f, radius - kBlurPerSecond * Time::deltaTime());
    } else {
        object().setActive(false);
    }
}

void FakeMotionBlur::start() {
    const Sprite& source = *object().findInChildren<Sprite>();
    for (int k = 0; k < iterations; ++k) {
        // Four copies at alpha 0.5 get 0.4, 0.3, 0.2 and 0.1.
        const Color tint = source.color.withAlpha(alpha * (1 - (k + 1.f) / (iterations + 1)));
        objects.emplace_back(scene().add("motion blur").with<Sprite>(source.image, source.size, source.mode, tint));
    }
    oldPosition_ = object().position().xy();
    placeCopies();
}

void FakeMotionBlur::fixedUpdate() {
    if (everyPhysicsStep) placeCopies();
}

void FakeMotionBlur::update() {
    if (!everyPhysicsStep) placeCopies();
}

void FakeMotionBlur::placeCopies() {
    const Vec3 position = object().position();
    const Vec2 travel = position.xy() - oldPosition_;
    // Four copies over distance 1 give a span of 3.5, so a travel of 0.7 spaces them 0.2 apart. A
    // span of 0 would divide by zero.
    const float span = iterations - distance / 2;
    const Vec2 spacing = travel.length() < kJumpDistance && span != 0 ? travel * distance / span : Vec2{};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        Object& copy = *objects[k];
        copy.setPosition({position.xy() - spacing * (k - distance / 2), position.z + (k + 1) * kDepthPerCopy});
        copy.setLocalScale(object().localScale());
        copy.setAngles(object().angles());
    }
    // Updated after a jump too, so that only the jump's own frame lacks a trail.
    oldPosition_ = position.xy();
}

}  // namespace mire
