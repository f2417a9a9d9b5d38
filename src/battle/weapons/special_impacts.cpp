#include "battle/weapons/special_impacts.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "shell/effects/templates.h"

namespace mire {
namespace {

using Items::Element;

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
    const float last = std::ranges::max(pieces, {}, &Piece::delay).delay;
    return {"special impact", [pieces = std::move(pieces), last](Object& effect) {
                effect.with<Staged>(pieces).attach<BattleVFX>().lastPieceAt = last;
            }};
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

}  // namespace

void BattleVFX::lateUpdate() {
    age_ += Time::deltaTime();
    if (age_ >= lastPieceAt && object().childCount() == 0) kill();
}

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

Template impactOf(Element element, float scale) {
    return {"special impact", [element, scale](Object& effect) {
                effect.scaled(scale).with<BattleVFX>();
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

}  // namespace mire
