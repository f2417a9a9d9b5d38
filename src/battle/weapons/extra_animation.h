#pragma once

#include <string>
#include <vector>

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/template.h"

namespace mire {

class BattleDuck;

// Locations are in world units from the attacker's feet, for a duck that faces right: the other duck's feet are at
// (8, 0). The opponent's whole object is mirrored, and with it all that is made below it. A template may be left empty.

struct HitFXInfo {
    Vec2 hitLocation;
    Template hitFX;
};

/// A projectile. The curves give the fraction of the way along each axis, over the fraction of `duration`.
struct BulletInfo {
    Vec2 startLocation;
    float duration = 0;
    Vec2 endLocation;
    Curve xCurve, yCurve;
    Template bullet;
};

/// What a weapon does besides playing its clip.
struct ExtraAnimation {
    std::string name;
    /// The body moves forward by the amount times the curve, over the clip's progress from 0 to 1.
    Curve normalCurve;
    float normalAmount = 7.7f;
    bool specialSameAsNormal = false;
    Curve specialCurve;
    float specialAmount = 7.7f;
    HitFXInfo normalHitFXInfo, specialHitFXInfo;
    BulletInfo normalBulletInfo, specialBulletInfo;
    /// The special's shot is the weapon itself, which leaves the wing until the attack is over.
    bool specialThrowsWeapon = false;
};

/// One for each weapon, by its id.
std::vector<ExtraAnimation> loadExtraAnimations();

/// The slingshot's special in one element.
struct Pebble {
    /// As it lies in the sling: the sprite of the rig's "bullet".
    Image image;
    Template bullet, hit;
};
Pebble slingshotPebble(Items::Element element);

/// On the potion's special shot: the drinker, above it, changes into the evolved duck of its `slingshotElement`.
class EvoDuck : public Behaviour {
public:
    void start() override;
};

/// The drinker changed for one charge into a bigger duck of its element's colour and hat. Half a second after it
/// appears it charges, lands the drinker's blow at the far end and comes back, and then the form ends.
class EvolvedDuck : public Behaviour {
public:
    static constexpr float kFormScale = 1.25f, kFormZ = -0.5f;

    void start() override;
    /// The drinker comes back as itself.
    void EndAnimation();

private:
    static constexpr float kWaitSeconds = 0.5f, kLegSeconds = 0.25f, kReach = 4.6f;

    Routine charge(Ref<BattleDuck> drinker);
};

/// The puff in which the potion's drinker vanishes and returns.
Template potionPuff();

/// Gives the object that carries a duck's animator the "attk_" states, and passes their events up to its `BattleDuck`.
void armRig(Object& rig);

}  // namespace mire
