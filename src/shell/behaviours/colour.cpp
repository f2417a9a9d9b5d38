/*
 * Drives the colour or visibility of renderers, labels and trails from time, chance, speed or
 * another renderer. The fades and the flash write alpha alone and leave the other channels as they
 * are. FadeIn and Flash keep their own counters and overwrite the alpha in each update, so the two
 * would fight over one renderer.
 */
#include "shell/behaviours/colour.h"

#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"

namespace mire {
namespace {

constexpr float kShrunkAwayScale = 0.1f;
constexpr float kFlickerChancePerFrame = 0.2f;
constexpr float kTrailStartAlpha = 0.25f, kTrailEndAlpha = 0.1f;

}  // namespace

void FadeIn::update() {
    const Ref<Object> parent = object().parent();
    if (parent && parent->localScale().x < kShrunkAwayScale) alpha_ = 0;
    // Unscaled time keeps the fade running while the time scale is 0.
    const float change = Time::unscaledDeltaTime() * speed;
    alpha_ = fadeOut ? std::max(0.f, alpha_ - change) : std::min(maxAlpha, alpha_ + change);
    object().get<Renderer>().color.a = alpha_;
}

void FadeInText::start() { object().get<Label>().color.a = 0; }

void FadeInText::update() {
    float& alpha = object().get<Label>().color.a;
    alpha = std::min(1.f, alpha + Time::deltaTime());
}

void Flash::update() {
    phase_ += Time::deltaTime() * speed;
    // Maps the sine from -1..1 to 0..1: bounds of 0.2 and 0.8 start at 0.5.
    object().get<Renderer>().color.a = lerp(minAlpha, maxAlpha, (1 + std::sin(phase_)) / 2);
}

void Flicker::update() {
    Renderer& sprite = object().get<Renderer>();
    // Rolled once per update, so the flicker quickens with the frame rate; on average it switches
    // once in five.
    if (Random::chance(kFlickerChancePerFrame)) sprite.setEnabled(!sprite.enabled());
}

void SwampWaterFade::awake() {
    Renderer& water = object().get<Renderer>();
    water.material.color = lerp(water.color * Color{val, val, val, val}, Color{}, 0.5f);
}

void TrailColourFromVelocity::update() {
    const Color colour = trailColour.evaluate(inverseLerp(0, maxVelocity, object().get<Rigidbody>().velocity.length()));
    object().findInChildren<Trail>()->gradient = {{0, colour.withAlpha(kTrailStartAlpha)},
                                                  {1, colour.withAlpha(kTrailEndAlpha)}};
}

void MatchColour::update() {
    if (everyFrame) copy();
}

void MatchColour::copy() { object().get<Renderer>().color = sr->color; }

void MatchPlayerColour::start() {
    const int id = PlayerInfo::colourId;
    // An id outside the palette leaves the sprite's colour alone.
    if (id >= 0 && id < std::ssize(palette_)) object().get<Sprite>().color = palette_[id].withAlpha(1);
}

}  // namespace mire
