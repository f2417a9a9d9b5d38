#include "battle/weapons/extra_animation.h"

#include "battle/weapons/special_impacts.h"

#include <optional>

#include "battle/battle_duck.h"
#include "engine/draw/sprite.h"
#include "engine/routine.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

using Items::Element;

/// Plays the sound that a clip's event names, unless it names none.
void playEventSound(const Message& event, bool landsABlow) {
    using enum SFX::SoundEffect;
    const SFX::SoundEffect sound = SFX::named(event.text);
    if (sound == battleWon || sound == none || (landsABlow && sound == applause)) return;
    SFX::PlayRandomSoundEffect(sound);
}

class AnimationEventManager : public Behaviour {
public:
    AnimationEventManager() {
        receive("Hit", [this](const Message& event) {
            object().findInParents<BattleDuck>()->Hit();
            playEventSound(event, true);
        });
        receive("Shoot", [this](const Message& event) {
            object().findInParents<BattleDuck>()->Shoot();
            playEventSound(event, false);
        });
        receive("AnimationOver", [this] { object().findInParents<BattleDuck>()->AnimationOver(); });
        receive("SpawnObject", [](const Message& event) { playEventSound(event, false); });
        receive("PlaySoundEffect", [](const Message& event) { playEventSound(event, false); });
    }
};

/// Where a shot leaves and lands.
constexpr Vec2 kMuzzle{1.5f, 1.8f}, kLanding{6.6f, 1.5f};
/// As long as the special clips give it between their "Shoot" and their "Hit".
constexpr float kFlightSeconds = 0.3f;
/// A throw rises this far above the straight line at its height.
constexpr float kThrowRise = 1.2f;
constexpr float kQuakeScale = 2.6f;
constexpr float kSpinDegreesPerSecond = 900;

/// What flies: the weapon itself, or what it shoots.
Template shotOf(Image image, Color tint, float scale, bool spins) {
    return {"shot", [image, tint, scale, spins](Object& shot) {
                shot.scaled(scale).with<Sprite>(image, tint);
                if (spins) shot.with<Animate>(Tween::spin(-kSpinDegreesPerSecond));
            }};
}

BulletInfo flight(Template shot, bool thrown) {
    const Curve straight{{0, 0}, {1, 1}};
    // The y curve scales the drop from the muzzle to the landing; a throw climbs first.
    const float drop = kLanding.y - kMuzzle.y;
    const Curve arc{{0, 0}, {0.5f, -kThrowRise / std::abs(drop)}, {1, 1}};
    return {.startLocation = kMuzzle,
            .duration = kFlightSeconds,
            .endLocation = kLanding,
            .xCurve = straight,
            .yCurve = thrown ? arc : straight,
            .bullet = std::move(shot)};
}

struct Shooter {
    const char* animation;
    /// Empty for the weapon's own icon, thrown.
    const char* shot;
    float scale;
    bool spins;
};

/// The weapons whose special is thrown or shot rather than swung. Each has a clip "attk_<animation>_special" with a
/// "Shoot" event before its "Hit".
constexpr Shooter kShooters[] = {
    {"boomerang", "", 0.8f, true},
    {"pie", "", 0.8f, true},
    {"slingshot", "fx/dot", 0.5f, false},
    {"potion", "", 0.7f, true},
    {"seed", "", 0.7f, true},
    {"waterballoon", "", 0.8f, true},
    {"clownflower", "fx/droplet", 2.2f, false},
    {"waterpistol", "fx/droplet", 2.6f, false},
    {"bubble", "fx/bubble", 1.4f, false},
    {"firecracker", "", 0.8f, true},
    {"flamethrower", "fx/flame", 1.3f, false},
    {"magicgloves", "fx/flame", 1.1f, false},
    {"dragon", "fx/flame", 1.5f, false},
    {"electroball", "", 0.8f, true},
    {"laser", "fx/spark", 1.4f, false},
};

const Shooter* shooterOf(const Items::Weapon& weapon) {
    const auto found = std::ranges::find(kShooters, std::string_view(weapon.animationName), &Shooter::animation);
    return found == std::end(kShooters) ? nullptr : &*found;
}

/// How the body moves over a melee special, by its progress: the plain swing unless it says otherwise.
struct Step {
    Curve curve;
    float amount;
};
std::optional<Step> meleeStepOf(std::string_view animation) {
    if (animation == "trowel") return Step{{{0, 0}, {0.14f, 0.9f}, {0.26f, 0.8f}, {0.5f, 1}, {0.71f, 1}, {1, 0}}, 5.4f};
    if (animation == "taser") return Step{{{0, 0}, {0.43f, 1}, {0.79f, 1}, {1, 0}}, 5.2f};
    // The prod is long, so its holder stops short.
    if (animation == "prod") return Step{{{0, 0}, {0.21f, -0.05f}, {0.5f, 1}, {0.71f, 1}, {1, 0}}, 4.2f};
    // The sky does the work.
    if (animation == "rod") return Step{{{0, 0}, {1, 0}}, 0};
    return std::nullopt;
}

constexpr int kEarthquakeGenerator = 10, kPotion = 5;

/// Orange in a fire wizard's hat, brown in a mole's, blue in a rain hat, yellow in a storm wizard's.
DuckLook evolvedLookOf(Element element) {
    switch (element) {
        case Element::fire: return {.hatId = 19, .colourId = 1};
        case Element::earth: return {.hatId = 8, .colourId = 15};
        case Element::water: return {.hatId = 12, .colourId = 16};
        case Element::electricity:
        case Element::none: break;
    }
    return {.hatId = 23, .colourId = 3};
}

/// Stays where the drinker stood; the drinker ends the form, and with it the flight.
BulletInfo potionForm() {
    constexpr float kLongerThanTheForm = 30;
    return {.duration = kLongerThanTheForm,
            .xCurve = {{0, 0}, {1, 1}},
            .yCurve = {{0, 0}, {1, 1}},
            .bullet = {"evolved duck", [](Object& form) { form.with<EvoDuck>(); }}};
}

ExtraAnimation extrasOf(const Items::Weapon& weapon) {
    const HitFXInfo spark{kFace, Effects::hitSpark()};
    ExtraAnimation extras{.name = weapon.animationName,
                          .normalCurve = {{0, 0}, {0.5f, 1}, {1, 0}},
                          .normalAmount = 5.2f,
                          .specialSameAsNormal = true,
                          .normalHitFXInfo = spark,
                          .specialHitFXInfo = {kFace, impactOf(weapon.element)}};
    if (weapon.itemId == kEarthquakeGenerator) {
        // The ground heaves under the other duck; nobody needs to walk over.
        extras.specialSameAsNormal = false;
        extras.specialCurve = {{0, 0}, {1, 0}};
        extras.specialHitFXInfo = {{8, 0.2f}, impactOf(Element::earth, kQuakeScale)};
    } else if (Template impact = meleeImpactOf(weapon.animationName)) {
        extras.specialHitFXInfo.hitFX = std::move(impact);
        if (const std::optional<Step> step = meleeStepOf(weapon.animationName)) {
            extras.specialSameAsNormal = false;
            extras.specialCurve = step->curve;
            extras.specialAmount = step->amount;
        }
    }
    if (weapon.itemId == kPotion) {
        extras.specialSameAsNormal = false;
        extras.specialCurve = {{0, 0}, {1, 0}};
        extras.specialBulletInfo = potionForm();
    } else if (const Shooter* shooter = shooterOf(weapon)) {
        const bool own = std::string_view(shooter->shot).empty();
        const Color tint = own ? Color{} : colourOf(weapon.element);
        extras.specialSameAsNormal = false;
        // A little recoil instead of the charge.
        extras.specialCurve = {{0, 0}, {0.35f, -0.06f}, {1, 0}};
        extras.specialBulletInfo =
            flight(shotOf(own ? weapon.icon : Image(shooter->shot), tint, shooter->scale, shooter->spins), own);
        extras.specialHitFXInfo.hitLocation = kLanding;
        extras.specialThrowsWeapon = own;
    }
    return extras;
}

}  // namespace

void EvoDuck::start() {
    const Element element = object().findInParents<BattleDuck>()->slingshotElement;
    Object& form = object().add("form", {0, 0, EvolvedDuck::kFormZ}).scaled(EvolvedDuck::kFormScale);
    makeDuck(form, {.look = evolvedLookOf(element)});
    form.with<EvolvedDuck>();
}

void EvolvedDuck::start() { startRoutine(charge(object().findInParents<BattleDuck>())); }

void EvolvedDuck::EndAnimation() {
    // The drinker lets go of its shot, and this duck goes with it.
    object().findInParents<BattleDuck>()->TransformBack();
}

Routine EvolvedDuck::charge(Ref<BattleDuck> drinker) {
    co_await seconds(kWaitSeconds);
    for (const float sign : {1.f, -1.f}) {
        for (float t = 0; t < kLegSeconds; t += Time::deltaTime()) {
            const float way = t / kLegSeconds;
            object().setLocalPosition({kReach * (sign > 0 ? way : 1 - way), 0, kFormZ});
            co_await nextFrame();
        }
        if (sign > 0) drinker->Hit();
    }
    EndAnimation();
}

std::vector<ExtraAnimation> loadExtraAnimations() {
    std::vector<ExtraAnimation> all;
    for (int id = 0; id <= std::ssize(DuckGraphics::get().weaponIcons); ++id)
        all.push_back(extrasOf(*weaponOrWings(id)));
    return all;
}

Pebble slingshotPebble(Items::Element element) {
    const Color tint = colourOf(element);
    return {.image = "fx/dot",
            .bullet = flight(shotOf("fx/dot", tint, 0.5f, false), false).bullet,
            .hit = impactOf(element)};
}

Template potionPuff() { return Effects::pop(); }

void armRig(Object& rig) { rig.with<AnimationEventManager>().get<Animator>().addClips("battle"); }

}  // namespace mire
