#include "battle/weapons/extra_animation.h"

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

/// Where a blow meets the other duck's face, and where a shot leaves and lands.
constexpr Vec2 kFace{7, 1.6f}, kMuzzle{1.5f, 1.8f}, kLanding{6.6f, 1.5f};
/// As long as the special clips give it between their "Shoot" and their "Hit".
constexpr float kFlightSeconds = 0.3f;
/// A throw rises this far above the straight line at its height.
constexpr float kThrowRise = 1.2f;
constexpr float kSpecialImpactScale = 1.5f, kQuakeScale = 2.6f;
constexpr float kSpinDegreesPerSecond = 900;

Color colourOf(Element element) {
    switch (element) {
        case Element::earth: return Color::hex(0xc9925a);
        case Element::water: return Color::hex(0x62c8ff);
        case Element::fire: return Color::hex(0xff8a3c);
        case Element::electricity: return Color::hex(0xffe14d);
        case Element::none: break;
    }
    return {};
}

/// A special's blow: a bigger spark, and the burst of its element.
Template impactOf(Element element, float scale = kSpecialImpactScale) {
    return {"special impact", [element, scale](Object& effect) {
                effect.scaled(scale);
                instantiate(Effects::hitSpark(), effect);
                switch (element) {
                    case Element::fire: instantiate(Effects::explosion(), effect).scaled(0.7f); break;
                    case Element::water: instantiate(Effects::splash(), effect); break;
                    case Element::earth: instantiate(Effects::dustPuff(Color::hex(0xb88a5c)), effect); break;
                    case Element::electricity:
                    case Element::none: instantiate(Effects::pop(colourOf(element)), effect); break;
                }
            }};
}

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

/// One part of an impact: an effect, where it goes from the point of the blow, how big, and how late.
struct Piece {
    Template effect;
    Vec2 at;
    float scale = 1;
    float delay = 0;
    /// Squashes the effect flat, for a ring that runs along the ground.
    float flatten = 1;
};

/// Brings out its pieces, each at its moment.
class Staged : public Behaviour {
public:
    explicit Staged(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    void start() override {
        for (const Piece& piece : pieces_) {
            if (piece.delay <= 0)
                place(piece);
            else
                invoke(piece.delay, [this, &piece] { place(piece); });
        }
    }

private:
    void place(const Piece& piece) {
        instantiate(piece.effect, object(), {piece.at, 0}).scaled(piece.scale, piece.scale * piece.flatten);
    }

    std::vector<Piece> pieces_;
};

Template staged(std::vector<Piece> pieces) {
    return {"special impact", [pieces = std::move(pieces)](Object& effect) { effect.with<Staged>(pieces); }};
}

const Color kVolt = Color::hex(0xffe14d);

/// Forked sparks of current that jump about the point of the blow, each flicking to a new place and angle.
class Crackle : public Behaviour {
public:
    Crackle(float seconds, float reach) : seconds_(seconds), reach_(reach) {}

    void start() override {
        for (int i = 0; i < kSparks; ++i) {
            Ref<Object> arc = object().add("arc").with<Sprite>(Image("fx/spark"), kVolt);
            sparks_.push_back(arc);
        }
        jump();
    }

    void update() override {
        age_ += Time::deltaTime();
        if (age_ > seconds_) {
            object().destroy();
            return;
        }
        if ((sinceJump_ += Time::deltaTime()) >= kJumpSeconds) jump();
    }

private:
    static constexpr int kSparks = 4;
    static constexpr float kJumpSeconds = 0.045f;

    void jump() {
        sinceJump_ = 0;
        // A fixed walk round the places, so that no two jumps look alike and no dice are thrown.
        static constexpr Vec2 kPlaces[] = {{0.5f, 0.3f},  {-0.4f, 0.5f}, {0.1f, -0.6f}, {-0.5f, -0.2f}, {0.6f, -0.3f},
                                           {-0.1f, 0.7f}, {0.3f, 0.6f},  {-0.6f, 0.1f}, {0.2f, -0.2f}};
        for (int i = 0; i < kSparks; ++i) {
            const int at = (jumps_ * 2 + i * 3) % static_cast<int>(std::size(kPlaces));
            Object& spark = *sparks_[i];
            spark.setLocalPosition({kPlaces[at] * reach_, -0.1f});
            spark.setLocalAngles({0, 0, static_cast<float>((jumps_ * 67 + i * 110) % 360)});
            const float size = 0.6f + 0.15f * static_cast<float>((jumps_ + i) % 3);
            spark.setLocalScale({size, size, 1});
        }
        ++jumps_;
    }

    float seconds_, reach_, age_ = 0, sinceJump_ = 0;
    int jumps_ = 0;
    std::vector<Ref<Object>> sparks_;
};

Template crackle(float seconds, float reach = 1) {
    return {"crackle", [seconds, reach](Object& effect) { effect.with<Crackle>(seconds, reach); }};
}

/// From the point of the blow on the face down to the other duck's feet.
constexpr Vec2 kFeet{1, -kFace.y};
const Color kSoil = Color::hex(0x8a5a34), kDust = Color::hex(0xcdb48e), kRain = Color::hex(0x62c8ff);

/// The impact of each weapon that is swung up close. Each has a clip "attk_<animation>_special" with its own motion,
/// and lands at the same moment as the plain swing.
Template meleeImpactOf(std::string_view animation) {
    using namespace Effects;
    if (animation == "mallet")  // straight down on the head, and the ground shakes under the feet
        return staged({{hitSpark(), {0, 0.2f}, 1.7f},
                       {pop(kDust), kFeet, 3.2f, 0, 0.3f},
                       {dustPuff(kDust), kFeet + Vec2{-0.6f, 0}, 2.4f},
                       {dustPuff(kDust), kFeet + Vec2{0.6f, 0}, 2, 0.08f},
                       {dustPuff(kDust), kFeet + Vec2{-1.6f, 0}, 1.4f, 0.16f}});
    if (animation == "trowel")  // two small stabs, the second one harder
        return staged({{hitSpark(), {-0.3f, 0.35f}, 0.8f},
                       {hitSpark(), {0.1f, -0.2f}, 1.3f, 0.07f},
                       {dustPuff(kSoil), {0, -0.3f}, 0.8f, 0.07f}});
    if (animation == "gloves")  // up under the chin: feathers fly
        return staged({{hitSpark(), {0, -0.3f}, 1.4f}, {feathers(), {0, 0.3f}, 1.3f}, {dustPuff(kSoil), kFeet, 1.2f}});
    if (animation == "spade")  // a spadeful of earth thrown over the other duck
        return staged({{splash(kSoil), {-0.4f, -0.4f}, 2},
                       {splash(kSoil), {0.2f, 0}, 1.6f, 0.06f},
                       {dustPuff(kSoil), {0, -0.5f}, 1.5f},
                       {hitSpark(), {}, 1.1f}});
    if (animation == "umbrella")  // the spin flings off the rain
        return staged({{pop(kRain), {}, 1.6f},
                       {splash(kRain), {0, -0.2f}, 2},
                       {splash(kRain), {0.3f, 0.4f}, 1.4f, 0.08f},
                       {hitSpark(), {}, 1.1f}});
    if (animation == "torch")  // flames all along the arc of the sweep
        return staged({{explosion(), {-1.1f, 1.5f}, 0.5f},
                       {explosion(), {-0.3f, 0.6f}, 0.8f, 0.04f},
                       {explosion(), {0.3f, -0.4f}, 0.7f, 0.08f},
                       {explosion(), {0.6f, -1.2f}, 0.5f, 0.12f},
                       {hitSpark(), {}, 0.9f}});
    if (animation == "taser")  // the current crackles for a moment
        return staged({{hitSpark(), {}, 1.1f},
                       {crackle(0.4f), {}, 1.3f},
                       {pop(kVolt), {}, 1.8f},
                       {hitSpark(), {0.35f, 0.45f}, 0.7f, 0.06f},
                       {hitSpark(), {-0.3f, -0.35f}, 0.7f, 0.12f},
                       {pop(kVolt), {0.2f, -0.1f}, 1.3f, 0.12f},
                       {hitSpark(), {0.3f, -0.5f}, 0.6f, 0.18f}});
    if (animation == "prod")  // one big jolt at the tip
        return staged({{pop(kVolt), {}, 2.2f},
                       {hitSpark(), {}, 1.6f},
                       {crackle(0.2f, 1.4f), {}, 1.6f},
                       {hitSpark(), {0.4f, 0.5f}, 0.7f, 0.08f}});
    if (animation == "rod")  // a bolt comes down from above onto the head
        return staged({{hitSpark(), {0.2f, 3.6f}, 0.6f},
                       {hitSpark(), {-0.2f, 2.7f}, 0.7f, 0.03f},
                       {hitSpark(), {0.2f, 1.8f}, 0.8f, 0.06f},
                       {hitSpark(), {-0.1f, 0.9f}, 0.9f, 0.09f},
                       {hitSpark(), {}, 1.5f, 0.12f},
                       {crackle(0.3f), {}, 1.4f, 0.12f},
                       {pop(kVolt), {}, 2, 0.12f}});
    return {};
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

/// The potion's drinker, changed for one charge into a bigger duck of its element's colour and hat.
class EvolvedDuck : public Behaviour {
public:
    void start() override {
        const Ref<BattleDuck> drinker = object().findInParents<BattleDuck>();
        const auto [colourId, hatId] = lookOf(drinker->slingshotElement);
        Object& form = object().add("form", {0, 0, kFormZ}).scaled(kFormScale);
        makeDuck(form, {.look = DuckLook{.hatId = hatId, .colourId = colourId}});
        form_ = form;
        startRoutine(charge(drinker));
    }

private:
    static constexpr float kFormScale = 1.25f, kFormZ = -0.5f;
    static constexpr float kWaitSeconds = 0.5f, kLegSeconds = 0.25f, kReach = 4.6f;

    struct Look {
        int colourId, hatId;
    };
    /// Orange in a fire wizard's hat, brown in a mole's, blue in a rain hat, yellow in a storm wizard's.
    static Look lookOf(Element element) {
        switch (element) {
            case Element::fire: return {1, 19};
            case Element::earth: return {15, 8};
            case Element::water: return {16, 12};
            case Element::electricity:
            case Element::none: break;
        }
        return {3, 23};
    }

    Routine charge(Ref<BattleDuck> drinker) {
        co_await seconds(kWaitSeconds);
        for (const float sign : {1.f, -1.f}) {
            for (float t = 0; t < kLegSeconds; t += Time::deltaTime()) {
                const float way = t / kLegSeconds;
                form_->setLocalPosition({kReach * (sign > 0 ? way : 1 - way), 0, kFormZ});
                co_await nextFrame();
            }
            if (sign > 0) drinker->Hit();
        }
        drinker->TransformBack();
    }

    Ref<Object> form_;
};

/// Stays where the drinker stood; the drinker ends the form, and with it the flight.
BulletInfo potionForm() {
    constexpr float kLongerThanTheForm = 30;
    return {.duration = kLongerThanTheForm,
            .xCurve = {{0, 0}, {1, 1}},
            .yCurve = {{0, 0}, {1, 1}},
            .bullet = {"evolved duck", [](Object& form) { form.with<EvolvedDuck>(); }}};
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
