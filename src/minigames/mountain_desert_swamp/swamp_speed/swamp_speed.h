#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "minigames/common/held_keys.h"

namespace mire {

class AnimationAvatarNoXML;
class Rigidbody;
class Scene;

void buildSwampSpeed(Scene& scene);

/// The pads game. The duck runs between four pads over the water. Each bomb that drops counts down, and just before its
/// end the pad of its colour and sign, wherever the bomb lies, dips under the water and comes back up: a duck on it
/// sinks. Now and then a coin drops instead. Bombs come faster and faster.
///
/// The arrow keys held, from the keyboard and from `Down` and `Up`, are kept in `key`, which nothing reads: the duck
/// runs by the live inputs.
class SwampSpeed : public Behaviour, public HeldKeys {
public:
    class bomb;
    class patmove;
    class patdead;

    /// The pads' names, each "_" and its colour's hex code, from left to right.
    static constexpr std::array<const char*, 4> kPads{"_FF0000", "_FFEB04", "_00FF00", "_00FFFF"};
    /// Layers: what has touched the duck, and what has touched "stop timer".
    static constexpr int kTouchedDuckLayer = 31, kTouchedStopLayer = 30;
    /// Beyond these the duck is done for, and the log says so.
    static constexpr float kSunkY = -5, kGoneY = -6;
    static constexpr float kReach = 4.5f;

    Ref<Rigidbody> player;
    Template masterbomb, coin;
    /// Red, green, cyan and yellow: a bomb's colour by its index, which names its pad.
    std::array<Color, 4> colorlist{Color::bytes(255, 0, 0), Color::bytes(0, 255, 0), Color::bytes(0, 255, 255),
                                   Color::bytes(255, 235, 4)};
    /// How each is drawn, by the same index.
    std::array<Color, 4> tints{};
    /// The sign that goes with each colour, by the same index.
    std::array<std::string, 4> signs;

    /// Where drops start.
    float dropHeight = 6.5f;
    float speed = 1;
    float _speed = 0;
    /// Seconds between drops, how much that shrinks in a second, and its least value.
    float bombdelay = 3, bombdelaymin = 0.25f, bombfaster = 0.01f;
    /// Seconds to the next drop.
    float _bombdelay = 3;
    /// Percent of drops that are coins.
    float coinrate = 10;
    std::array<int, 4> starvation{};
    int lastColour = 0;
    Ref<Object> panel;
    Ref<AnimationAvatarNoXML> duck;

    /// The colour of the next bomb: never the last one's, unless a colour has waited too long.
    int GetColour();

    void start() override;
    void update() override;

private:
    void dropNext();
    void run();
    void faceAndMove();
};

/// On every bomb and coin. A bomb counts down, and at half a second from its end dips its pad and is gone.
class SwampSpeed::bomb : public Behaviour {
public:
    /// A copy of the coin is named so.
    static constexpr const char* kCoinName = "coin(Clone)";

    float countdown = 3;

    bool isCoin() const { return object().name == kCoinName; }

    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void goOff();
};

/// On each pad: it dips when `counter` is set to 0.
class SwampSpeed::patmove : public Behaviour {
public:
    /// Where a pad rests, how deep a dip goes, and radians a second.
    static constexpr float kRestY = -3.7f, kDepth = 4, kDipRate = 10;

    /// The dip's angle in radians.
    float current = 0;
    /// -1 at rest, 0 while dipping.
    float counter = -1;

    bool dipping() const { return counter > -1; }

    void update() override;
};

/// The water under the pads: a duck that falls into it sinks through everything.
class SwampSpeed::patdead : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace mire
