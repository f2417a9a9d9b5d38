#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/key.h"
#include "engine/template.h"

namespace mire {

namespace KV_API {
class AnimationControl;
}
using KV_API::AnimationControl;

class Animate;
class Animator;
class Label;
class Scene;
class Sprite;

void buildFarmSpeed(Scene& scene);

/// The colour game. The trainer raises one to three of four coloured signs, and the player holds down exactly the
/// matching colours. A right answer pays XP and adds to the clock, a colour that is not shown takes from it, and the
/// run ends when the clock runs out. The combinations grow harder with the right answers of the run.
///
/// A colour's id is one bit: colour k is 1 << k, and a combination is the sum of the ids of its colours.
class farmspeed : public Behaviour {
public:
    class timetextup;
    static constexpr int kColours = 4, kSlots = 3;

    /// Seconds left.
    float timer = 30;
    /// The clock runs.
    bool started = false;
    /// The sum of the ids of the colours held now.
    int allcolor = 0;
    int targetanswer = 0, lastans = 0;
    /// Right answers in this run; they choose the set of combinations.
    int hardpoint = 0;
    /// The shown combination can still be answered.
    bool ready = false;
    /// This turn pays a coin.
    bool coinStick = false;

    /// The picture of colour k.
    std::array<Image, kColours> color;
    /// Where the raised colours are drawn, in the order of their bits.
    std::array<Ref<Sprite>, kSlots> slots;
    /// Drives the stopwatch's hand round once a second.
    Ref<Animate> stopwatchAnimation;
    Ref<Label> stopwatchText;
    /// Shown while the turn pays a coin.
    Ref<Object> coinGlow;
    /// The trainer's signs: they hold still while a turn waits for its answer.
    Ref<Animator> trainer;
    /// The floating "+0.5" and "-1", and where the first starts; the second starts across from it.
    Template bonusLabel, penaltyLabel;
    Ref<Object> labelPlace;
    /// Where a coin is paid.
    Vec2 coinPlace;
    /// The player's duck, which cheers a right answer and winces at a mistake.
    Ref<AnimationControl> duck;
    /// The trainer calls out the signs while they are up.
    Ref<AnimationControl> coach;

    farmspeed();

    /// Starts a turn; an event of the trainer's clip, as the signs go up.
    void setColor();
    /// Hides the signs, as they go down.
    void waitForChange();
    /// A colour was pressed, or let go of, by any means.
    void down(int binary);
    void up(int binary);
    void statrGame();
    /// Whether any control holds that colour.
    bool holding(int binary) const { return heldBy_.at(bitIndex(binary)) > 0; }

    void start() override;
    void update() override;

private:
    static int bitIndex(int binary);
    int pickCombination() const;
    void showCombination(int combination);
    void answerRight();
    void answerWrong();
    /// A negative side mirrors its place about the stopwatch, and a smaller one brings it nearer.
    void floatLabel(const Template& label, float side = 1);
    void react(const char* state);

    /// How many controls hold each colour. A colour counts once in `allcolor` however many hold it, and a release
    /// that was never pressed here does nothing.
    std::array<int, kColours> heldBy_{};
    TaskId calmDown_ = TaskId::none;
};

/// Rises and fades, then is gone.
class farmspeed::timetextup : public Behaviour {
public:
    void update() override;
};

/// A colour's key and gamepad button.
class FarmSpeedKeyboardControl : public Behaviour {
public:
    int buttonId = 1;
    Key key = Key::a;
    /// As `GamepadDetector::ButtonPushed` takes it.
    int gamepadButton = 0;
    Ref<farmspeed> farmSpeed;

    void update() override;
};

/// "Ready..." and "Go!" between the card and play. It holds the game still meanwhile, in real time.
class FarmSpeedSpeechBubble : public Behaviour {
public:
    Ref<Label> bubbleText;
    std::string newText;
    bool showing = false;
    bool started = false, done = false, almostDone = false, finished = false, okayStopNowSeriously = false;
    /// Real seconds since the sequence began.
    float t = 0;

    void Change();
    void Hide();

    void update() override;
};

}  // namespace mire
