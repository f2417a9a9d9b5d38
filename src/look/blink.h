#pragma once

#include "engine/behaviour.h"
#include "engine/draw/sprite.h"

namespace mire {

class AnimationAvatarNoXML;

/// On a duck's eye top: shuts the eyes for a tenth of a second now and then.
class Blink : public Behaviour {
public:
    /// Blinks on while the game is paused.
    bool ignoreTimeScale = false;
    bool blinking = false;
    /// Seconds since the eyes opened; below 0 while they are shut.
    float i = 0;
    /// The value of `i` at which they shut.
    float blinkTime = 1;

    void start() override;
    void update() override;

private:
    void setShut(bool shut);

    Ref<AnimationAvatarNoXML> duck_;
};

/// A blink that first comes a tenth of a second later.
class Blink3D : public Blink {
public:
    Blink3D();
};

/// On a wing whose sprite is animated: the plain wing has the body's colour, any other sprite its own.
class ChangeWingColour : public Behaviour {
public:
    Image wingSprite;
    Ref<Sprite> bodySR;

    ChangeWingColour(Image plainWing, Ref<Sprite> body) : wingSprite(std::move(plainWing)), bodySR(body) {}

    void start() override { ownWing_ = object().get<Sprite>(); }
    void lateUpdate() override { ownWing_->color = ownWing_->image == wingSprite ? bodySR->color : Color(); }

private:
    Ref<Sprite> ownWing_;
};

}  // namespace mire
