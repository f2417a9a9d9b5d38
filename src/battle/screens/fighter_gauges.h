#pragma once

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "look/duck.h"

namespace mire {

class Label;
class ParticleEmitter;
class Sprite;

/// A duck's head on a medal, looking in from the left (`side` -1) or from the right (1).
Object& addPortrait(Object& parent, Vec3 position, float side, DuckOptions options);

/// A side's hit points. What a hit has just taken lingers as a paler bar, which drains after it.
class HitPointBar : public Behaviour {
public:
    /// The width of a full bar, in its own units.
    static constexpr float hpgagesize = 7.384924f;

    Ref<Sprite> fill, trail;
    Ref<Label> hpText;

    void show(float hitPoints, float full);

    void update() override;

private:
    float width_ = hpgagesize, trailWidth_ = hpgagesize;
};

/// A card with a portrait and a bar. Its `Animate` slides it in.
HitPointBar& addHitPointBar(Object& parent, float side, const std::string& name, const DuckOptions& portrait);

/// A disc that fills clockwise as a side's special charges.
class SpecialGauge : public Component {
public:
    Ref<Sprite> cooldownGage;
    /// Masks of half the disc each.
    Ref<Object> cooldownGageLeft, cooldownGageRight;
    Ref<Label> cooldownRate;
    Ref<ParticleEmitter> specialReadyParticles;

    /// From 0 to 1.
    void show(float charge);

private:
    int percent_ = -1;
};

SpecialGauge& addSpecialGauge(Object& parent, float side, bool ofPlayer);

/// Shows a weapon's icon: with `player` the equipped one, in every frame.
class KeepWeapon : public Behaviour {
public:
    /// By weapon id.
    std::vector<Image> weaponIcons;
    Ref<Sprite> sr;
    bool player = true;

    KeepWeapon();

    void show(int weaponId);

    void update() override;
};

/// The icon of the player's weapon or of the opponent's, fitted into a square.
KeepWeapon& addWeaponIcon(Object& parent, Vec3 position, float side, bool ofPlayer);

}  // namespace mire
