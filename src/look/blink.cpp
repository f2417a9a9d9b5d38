/*
 * Times a duck's blinks with one counter: `i` drops to -0.1 as the eyes shut, they open once it
 * passes 0, and they shut again when it exceeds a random `blinkTime`.
 */
#include "look/blink.h"

#include "engine/random.h"
#include "look/animation_avatar.h"

namespace mire {
namespace {

constexpr float kShutSeconds = 0.1f;
constexpr float kShortestOpenSeconds = 0.5f, kLongestOpenSeconds = 2.5f;

}  // namespace

Blink3D::Blink3D() { i = -kShutSeconds; }

void Blink::start() { duck_ = object().findInParents<AnimationAvatarNoXML>(); }

void Blink::update() {
    if (Time::paused() && !ignoreTimeScale) return;
    i += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (i > blinkTime) {
        blinkTime = Random::range(kShortestOpenSeconds, kLongestOpenSeconds);
        i = -kShutSeconds;
        setShut(true);
    }
    // The hidden lower eye marks the eyes as shut, so they are opened once, not every frame.
    if (i > 0 && !duck_->eyeBottom->activeSelf()) setShut(false);
}

void Blink::setShut(bool shut) {
    blinking = shut;
    duck_->eyeBottom->setActive(!shut);
    object().get<Sprite>().image = shut ? duck_->GetEyeBlinkedSprite() : duck_->GetEyeSprite();
}

}  // namespace mire
