/*
 * Runs a colour-matching game against a clock. Events of the sign-raising clip drive the turns:
 * setColor() opens one and freezes the clip by setting its speed to 0, and an answer sets it back
 * to 1 so that the clip can go on. Presses and releases from keys, gamepad and pads all enter
 * through down() and up(), which keep the sum of held colours that is compared with the target.
 * The speech bubble holds Time::timeScale at 0 through its countdown, which also stops the clock.
 */
#include "minigames/farm_forest/farm_speed/farm_speed.h"

#include <bit>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/animation_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/pop_up.h"
#include "text/translator.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// The scene builder writes the "+0.5" and "-1" labels out separately, so a change to either number
// of seconds has to be made there too.
constexpr float kXPPerAnswer = 10, kSecondsPerAnswer = 0.5f, kSecondsPerMistake = 1;
constexpr float kCoinChance = 0.2f;
constexpr Vec2 kWhooshPitch{0.9f, 1.1f};

/// Right answers after which two colours, and then three, may be shown.
constexpr int kTwoColoursFrom = 10, kThreeColoursFrom = 50;
constexpr std::array kOneColour{1, 2, 4, 8};
constexpr std::array kUpToTwoColours{1, 2, 3, 4, 5, 6, 9, 10, 12};
/// From the hardest set; all four colours together never come.
constexpr int kHardestCombination = 14;

constexpr float kLabelRisePerSecond = 2, kLabelFadePerSecond = 0.8f;
/// The "-1" starts across the stopwatch from the "+0.5", and nearer to it, since it is narrower: clear of the XP bar.
constexpr float kPenaltySide = -0.75f;
constexpr Vec3 kMistakeShake{0.08f, 0.08f, 0};
constexpr float kMistakeShakeSeconds = 0.15f;

constexpr float kReactionSeconds = 0.5f;
constexpr float kReadySeconds = 0.5f, kGoSeconds = 1, kPlaySeconds = 1.5f, kBubbleOpenSeconds = 0.1f;

constexpr Color kHidden{0, 0, 0, 0};

}  // namespace

// The id 4 gives 2, the place of its only set bit. The remainder keeps the result a valid index of
// `heldBy_` even for an id without one of the four bits.
int farmspeed::bitIndex(int binary) { return std::countr_zero(static_cast<unsigned>(binary)) % kColours; }

farmspeed::farmspeed() {
    receive("SetColor", [this] { setColor(); });
    receive("WaitForChange", [this] { waitForChange(); });
}

void farmspeed::start() {
    for (const Ref<Sprite>& slot : slots) slot->color = kHidden;
    trainer->speed = 0;
    statrGame();
}

void farmspeed::statrGame() {
    trainer->speed = 1;
    if (const Ref<Object> cover = scene().findNamed("startgame")) cover->destroy();
    started = true;
}

void farmspeed::update() {
    if (!started) return;
    timer -= Time::deltaTime();
    stopwatchAnimation->GoToFrame(timer);
    stopwatchText->setText(std::to_string(std::max(0, static_cast<int>(std::floor(timer)))));
    if (timer > 0) return;

    timer = 0;
    started = false;
    Log::info("End");
    Time::timeScale = 0;
    GameEnder::inScene().End();
}

void farmspeed::setColor() {
    ready = true;
    coinStick = Random::value() < kCoinChance;
    coinGlow->setActive(coinStick);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 1, Random::range(kWhooshPitch.x, kWhooshPitch.y));
    trainer->speed = 0;
    coach->gotoAndPlay("signal_side");

    targetanswer = lastans = pickCombination();
    showCombination(targetanswer);
}

// Draws again until the result differs from the last one, so that two turns running never show the
// same signs. With `hardpoint` at 9 one colour comes, from 10 a pair may, and from 50 also three,
// such as 7 = 1 + 2 + 4.
int farmspeed::pickCombination() const {
    int combination = 0;
    do {
        combination = Random::integer(1, kHardestCombination);
        if (hardpoint < kTwoColoursFrom) {
            combination = Random::pick(kOneColour);
        } else if (hardpoint < kThreeColoursFrom) {
            combination = Random::pick(kUpToTwoColours);
        }
    } while (combination == lastans);
    return combination;
}

// Fills the slots from the first without gaps: 10 is 2 + 8, so slot 0 takes colour 1 and slot 1
// takes colour 3. A fourth colour would make at() throw.
void farmspeed::showCombination(int combination) {
    for (const Ref<Sprite>& slot : slots) slot->color = kHidden;
    int next = 0;
    for (int k = 0; k < kColours; ++k) {
        if ((combination & (1 << k)) == 0) continue;
        Sprite& slot = *slots.at(next++);
        slot.color = Color{};
        slot.image = color.at(k);
        if (const Ref<Animate> pop = slot.object().find<Animate>()) pop->Replay();
    }
}

void farmspeed::waitForChange() {
    for (const Ref<Sprite>& slot : slots) slot->color = kHidden;
    coach->gotoAndPlay(Animations::standSide);
}

void farmspeed::down(int binary) {
    // Counted before the check below, so that a colour pressed between turns or during a pause is
    // still known as held afterwards.
    ++heldBy_.at(bitIndex(binary));
    allcolor |= binary;
    // The pause window, the card and the end box keep the game from being answered, as they keep it from running.
    if (!ready || Time::paused()) return;

    // Part of a combination is neither right nor wrong: for target 6, pressing 2 leaves the turn
    // waiting, pressing 4 as well makes 6 and wins, and pressing 1 is a mistake at once.
    if ((binary & targetanswer) == 0) return answerWrong();
    if (allcolor == targetanswer) answerRight();
}

void farmspeed::up(int binary) {
    int& held = heldBy_.at(bitIndex(binary));
    held = std::max(0, held - 1);
    if (held == 0) allcolor &= ~binary;
}

void farmspeed::answerRight() {
    Levels::IncreaseXP(Levels::Skills::speed, kXPPerAnswer);
    timer += kSecondsPerAnswer;
    ready = false;
    trainer->speed = 1;
    ++hardpoint;
    if (coinStick) {
        CoinGUI::inScene().AddCoins(1, coinPlace, 1);
        coinGlow->setActive(false);
        coinStick = false;
    }
    floatLabel(bonusLabel);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::bubble, 0.8f);
    react("cheer_side");
}

void farmspeed::answerWrong() {
    timer -= kSecondsPerMistake;
    trainer->speed = 1;
    floatLabel(penaltyLabel, kPenaltySide);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit, 0.7f);
    Camera::main().shake(kMistakeShake, kMistakeShakeSeconds);
    react("hurt_side");
}

void farmspeed::floatLabel(const Template& label, float side) {
    // Only x is scaled by `side`: a place at x 1.95 becomes -1.4625 for the penalty.
    Object& copy = instantiate(label, *labelPlace->parent(), labelPlace->localPosition() * Vec3{side, 1, 1});
    copy.setLocalScale(labelPlace->localScale());
    copy.get<Label>().color.a = 1;
    copy.with<timetextup>();
}

void farmspeed::react(const char* state) {
    duck->gotoAndPlay(state);
    // Otherwise a reaction that comes 0.4 seconds after another would be cut short 0.1 seconds
    // later by the earlier one's timer.
    stop(calmDown_);
    calmDown_ = invoke(kReactionSeconds, [this] { duck->gotoAndPlay(Animations::standSide); });
}

void farmspeed::timetextup::update() {
    object().setLocalPosition(object().localPosition() + Vec3{0, kLabelRisePerSecond * Time::deltaTime(), 0});
    float& alpha = object().get<Label>().color.a;
    // From alpha 1 this takes 1.25 seconds, while the label climbs 2.5 units. The clamp makes
    // alpha end on exactly 0, which the test below needs.
    alpha = std::max(0.f, alpha - kLabelFadePerSecond * Time::deltaTime());
    if (alpha == 0) object().destroy();
}

// Reports only the frames where the control goes down or up: down() counts every call, so
// repeating it for a held key would leave the colour stuck.
void FarmSpeedKeyboardControl::update() {
    if (Input::keyDown(key) || GamepadDetector::ButtonPushed(gamepadButton)) {
        farmSpeed->down(buttonId);
    } else if (Input::keyUp(key) || GamepadDetector::ButtonUp(gamepadButton)) {
        farmSpeed->up(buttonId);
    }
}

void FarmSpeedSpeechBubble::update() {
    if (!std::exchange(started, true)) return;
    if (!done) {
        if (Time::timeScale <= 0) return;
        Log::info("uh oh");
        Time::timeScale = 0;
        newText = Translator::GetTranslation("trainingReady");
        Change();
        done = true;
    }
    if (okayStopNowSeriously) return;
    // The sequence waits for the pause window, and nothing else may start the game before it is over.
    if (PopUp::anyOpen()) return;
    Time::timeScale = 0;

    // Scaled time stands still here, so real time is counted: the first text closes after 0.5
    // seconds, the second opens after 1, and play starts after 1.5. The flags let each step happen
    // once.
    t += Time::unscaledDeltaTime();
    if (t > kReadySeconds && !std::exchange(almostDone, true)) {
        newText = Translator::GetTranslation("trainingGo");
        Hide();
    }
    if (t > kGoSeconds && !std::exchange(finished, true)) Change();
    if (t > kPlaySeconds) {
        okayStopNowSeriously = true;
        Time::timeScale = 1;
    }
}

void FarmSpeedSpeechBubble::Change() {
    showing = true;
    bubbleText->setText(newText);
    object().get<Animate>().Replay(false);
    invoke(kBubbleOpenSeconds, [this] { Hide(); });
}

void FarmSpeedSpeechBubble::Hide() {
    if (!std::exchange(showing, false)) return;
    object().get<Animate>().Rewind();
}

}  // namespace mire
