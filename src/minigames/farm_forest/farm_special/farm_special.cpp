/*
 * Runs the swinging-arrow game and copies a drawn texture onto a sprite. Each `update` takes a
 * press first, then moves the wedges, drains the energy, eases the bar, swings the arrow and grows
 * the flashes. A press is thus judged against the arrow and wedges as the previous frame left
 * them, and its gain or loss is clamped before the bar shows it. `startgage` links the parts:
 * `reward` changes it, and `drainGauge` limits it, picks the fires and ends the run. The banded
 * scoring in `click` and `smoothTarget` keeps its own values but shares `reward`.
 */
#include "minigames/farm_forest/farm_special/farm_special.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/draw/groups.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "look/animation_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/widgets/gauges.h"
#include "training/training_frame.h"

namespace mire::minigame_Special_1 {
namespace {

/// The scene asks for this many frames a second; the engine keeps logic at 60 whatever is asked.
constexpr int kAskedFrameRate = 300;
constexpr float kSwingDegrees = 45;
/// A share of the way that the wedges and the energy bar close in each frame.
constexpr float kEasePerFrame = 0.25f;
constexpr float kNarrowestGreen = 0.05f, kYellowMarginPerGreen = 5;
constexpr float kGreenXP = 30, kYellowXP = 15;
constexpr float kCoinEffectScale = 0.5f;
constexpr float kFullGauge = 100, kBrightAbove = 75, kLowBelow = 25;
constexpr std::array kLightScales{1.f, 0.75f, 0.5f};
constexpr float kFlashGrowthPerSecond = 2, kFlashLargest = 0.5f, kFlashParkedY = 2, kFlashFade = 4;
constexpr float kReactionSeconds = 0.5f;

// The banded scoring: a bar of 100 along the swing, with its five bands.
constexpr float kBarShiftRange = 50, kBandFillPerRate = 0.5f * 0.242f / 100;
constexpr float kRedRateAtEasiest = 10, kRedRatePerProgress = 30;

}  // namespace

void minigame_Special_1::start() {
    Time::targetFrameRate = kAskedFrameRate;
    timer = 0;
    updateTarget();
    red_rate = kRedRateAtEasiest + kRedRatePerProgress * MiniGame::GetMiniGameProgress();
}

void minigame_Special_1::update() {
    // Inputs that arrive in the same frame count as one press.
    if (Input::mouseDown() || Input::keyDown(Key::space) || GamepadDetector::GamepadButtonPushed()) press();
    turnWedges();
    drainGauge();
    fill += (startgage / kFullGauge - fill) * kEasePerFrame;
    gage_green->setValue(fill);
    swing();
    growFlashes();
}

// The press that dismisses the card is seen while the game is still paused; so is one made under the pause window or
// the end box. None of them is a strike.
void minigame_Special_1::press() {
    if (Time::paused()) return;
    // Keeps the wedges within the swing, using the width before it shrinks. At 0.5 the reach is
    // 0.75 * 45 = 33.75, so the target lies within 11.25 degrees of the middle; narrower wedges
    // may wander farther.
    const float reach = (innerWidth + 0.25f) * kSwingDegrees;
    targetAngle = Random::range(reach - kSwingDegrees, kSwingDegrees - reach);
    innerWidth *= shrinkAmount;
    currentSpeed += speedUpPerClick;
    // The new target and width do not affect this verdict, because `judge` reads the wedge
    // objects, which `turnWedges` has yet to move.
    reward(judge());
}

minigame_Special_1::Result minigame_Special_1::judge() const {
    const Vec2 tip = arrowEnd->position().xy();
    const auto inside = [tip](const Ref<Object>& wedge) {
        const Ref<Collider> area = wedge->findInChildren<Collider>();
        return area && area->overlapPoint(tip);
    };
    // Green lies within yellow, so it must be tested first.
    if (inside(greenTriangle)) return Result::green;
    if (inside(yellowTriangle)) return Result::yellow;
    return Result::red;
}

void minigame_Special_1::reward(Result result) {
    switch (result) {
        case Result::green:
            // May lift the energy above 100, as a red strike may take it below 0; `drainGauge`
            // settles both later in the same update.
            startgage += greenUp;
            Levels::IncreaseXP(Levels::Skills::special, kGreenXP);
            CoinGUI::inScene().AddCoins(1, hit->position().xy(), kCoinEffectScale);
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::fireHit, 0.8f);
            break;
        case Result::yellow:
            Levels::IncreaseXP(Levels::Skills::special, kYellowXP);
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel);
            break;
        case Result::red:
            startgage -= redDown;
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::poof);
            break;
    }
    Object& flash = *flashOf(result);
    flash.setPosition(hit->position() + Vec3{0, 0, -1});
    flash.rotated(Random::range(0, 360));
    flash.setLocalScale({0, 0, 1});

    if (result == Result::yellow) return;
    duck->gotoAndPlay(result == Result::green ? "cheer_side" : "hurt_side");
    // Without this, the timer of an earlier strike would cut the new reaction short.
    stop(calmDown_);
    calmDown_ = invoke(kReactionSeconds, [this] { duck->gotoAndPlay(Animations::standSide); });
}

Ref<Object> minigame_Special_1::flashOf(Result result) const {
    return result == Result::green ? geff : result == Result::yellow ? yeff : reff;
}

void minigame_Special_1::turnWedges() {
    gageRotation += (targetAngle - gageRotation) * kEasePerFrame;
    yellowTriangle->rotated(gageRotation);
    greenTriangle->rotated(gageRotation);
    Object& yellow = yellowTriangle->child(0);
    Object& green = greenTriangle->child(0);
    // A width of 0.5 gives yellow 0.5 + 5 * 0.05 = 0.75. At a factor of 0.9 the width falls below
    // 0.05 on the 22nd press; from there green stays at 0.05 while yellow goes on narrowing.
    yellow.scaled(innerWidth + kYellowMarginPerGreen * std::min(kNarrowestGreen, innerWidth), yellow.localScale().y);
    green.scaled(std::max(kNarrowestGreen, innerWidth), green.localScale().y);
}

void minigame_Special_1::drainGauge() {
    startgage -= gageDownPerSec * Time::deltaTime();
    if (startgage > kFullGauge) {
        startgage = kFullGauge;
        setFire(1);
        return;
    }
    if (startgage < 0) {
        startgage = 0;
        Time::timeScale = 0;
        GameEnder::inScene().End();
    }
    // Exactly 75 gives the middle state. At exactly 25 neither of the later tests holds, and the
    // fires stay as they are.
    if (startgage > kBrightAbove) {
        setFire(1);
    } else if (startgage > kLowBelow) {
        setFire(2);
    } else if (startgage < kLowBelow) {
        setFire(3);
    }
}

// The lights come back with the fires, so that a refilled gauge looks as bright as a full one at the start.
void minigame_Special_1::setFire(int state) {
    // This is called in every frame, so an unchanged state must return here or the cross-fade
    // would keep restarting.
    if (std::exchange(currentFire, state) == state) return;
    const auto index = static_cast<std::size_t>(state - 1);
    for (const Ref<Animator>& flame : fire) flame->crossFade(kFireStates.at(index), kFireFadeSeconds);
    const float scale = kLightScales.at(index);
    for (const Ref<Object>& glow : light) glow->setLocalScale({scale, scale, scale});
}

void minigame_Special_1::swing() {
    arrow->rotated(std::sin(timer) * kSwingDegrees);
    // The phase is summed step by step, so a change of speed does not make the arrow jump. At a
    // speed of 1 a full swing takes about 6.3 seconds.
    timer += Time::deltaTime() * currentSpeed;
}

void minigame_Special_1::growFlashes() {
    for (const Ref<Object>& flash : {reff, yeff, geff}) {
        const Vec3 scale = flash->localScale();
        Vec2 grown{scale.x + kFlashGrowthPerSecond * Time::deltaTime(),
                   scale.y + kFlashGrowthPerSecond * Time::deltaTime()};
        // A flash grows for a quarter of a second. Parked, it has no width, and its height of 2 is
        // over the limit, so it is parked again in each frame until `reward` sets its scale to 0.
        if (grown.y > kFlashLargest) grown = {0, kFlashParkedY};
        flash->setLocalScale({grown.x, grown.y, scale.z});
        // Opaque up to a width of 0.25, then fading to nothing at 0.5.
        flash->get<Sprite>().color.a = std::min(1.f, (kFlashLargest - grown.x) * kFlashFade);
    }
}

void minigame_Special_1::updateTarget() {
    bar_shift = Random::range(-kBarShiftRange, kBarShiftRange);
    rate_of_yellow = 100 - rate_of_green;
    // Splits what red leaves over: with red at 60 and a green share of 40, green gets 16 and
    // yellow 24.
    green_rate = (100 - red_rate) * rate_of_green / 100;
    yellow_rate = (100 - red_rate) * (100 - rate_of_green) / 100;
}

void minigame_Special_1::smoothTarget() {
    const float first = min + (red_rate + bar_shift) * kBandFillPerRate;
    const float second = first + yellow_rate * kBandFillPerRate;
    // The fill per rate is for half a band, since red and yellow lie on both sides; green is in
    // one piece and counts twice.
    const float third = second + green_rate * 2 * kBandFillPerRate;
    const std::array ends{first, second, third, third + yellow_rate * kBandFillPerRate, 1.f};
    for (std::size_t band = 0; band < ends.size(); ++band) smooth(static_cast<int>(band), ends.at(band));
}

void minigame_Special_1::smooth(int i, float pos) {
    float& fill = colororder.at(static_cast<std::size_t>(i));
    fill += (pos - fill) * kEasePerFrame;
}

void minigame_Special_1::click() {
    red_rate = std::min(red_rate + redAreaUpPerClick, redAreaMax);
    currentSpeed += speedUpPerClick;
    float angle = std::fmod(arrow->localAngles().z, 360.f);
    if (angle > 90) angle -= 360;
    // Maps the swing to 0 at +45 degrees and 100 at -45. An angle of 330 has become -30 by now and
    // gives 83.3.
    const float along = (angle + kSwingDegrees) / -(2 * kSwingDegrees) * 100 + 100;
    const float red = (red_rate + bar_shift) * 0.5f, yellow = yellow_rate * 0.5f;
    Result result = Result::red;
    if (along < red) {
        result = Result::red;
    } else if (along < red + yellow) {
        result = Result::yellow;
    } else if (along < red + yellow + green_rate) {
        result = Result::green;
    } else if (along < red + 2 * yellow + green_rate) {
        result = Result::yellow;
    }
    reward(result);
    updateTarget();
}

void ApplyRenderTexture::start() {
    if (!rawimage) return;
    const Texture& drawn = rawimage->texture();
    texture = Texture(drawn.width() + 1, drawn.height() + 1);
}

void ApplyRenderTexture::update() {
    delayupdate -= Time::deltaTime();
    if (delayupdate > 0) return;
    delayupdate = kCopySeconds;
    const Ref<Sprite> shown = object().find<Sprite>();
    if (!rawimage || !shown) return;
    texture.copyFrom(rawimage->texture());
    // Set after each copy, which also gives a sprite that began without an image its first one.
    shown->image = texture;
}

}  // namespace mire::minigame_Special_1
