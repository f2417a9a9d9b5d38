/*
 * Plays the tap test one frame at a time, with `ringSize_` as its main state. While the ring is at
 * least kWindowLow, step() closes it along the curve and accepts a tap; below that, after a miss
 * or once tap() has made the size negative, it bursts outwards to its end size. Game time stands
 * still from open() to the closing frame, so the motion here runs on unscaled time. A caller must
 * stop calling step() once it returns `closed`, as the next call opens the test again.
 */
#include "battle/screens/timing_circle.h"

#include "battle/screens/fighter_gauges.h"
#include "core/levels.h"
#include "engine/draw/fill.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

// The curve starts at 0.435, and 6.9 * 0.435 is about 3, so the ring does not jump after opening.
constexpr float kOpeningSize = 3, kSizePerCurveUnit = 6.9f;
/// The ring's pace along its curve grows by the same again for every hundred special levels.
constexpr float kPaceStep = 0.5f;
constexpr int kLevelsPerPaceStep = 100;
// A hit bursts for longer: from -0.8 to -20 at 16 a second takes 1.2 seconds, while an early tap
// at size 2 goes from -2 to -10 in half a second.
constexpr float kBurstSpeed = 16, kEndSizeAfterHit = -20, kEndSize = -10;
constexpr float kButtonSpeedAfterHit = 2, kButtonSpeed = 3;
constexpr float kVeilOpacity = 0.62f, kVeilFadeSpeed = 3;
constexpr Color kLandedText = Color::bytes(93, 110, 131);

ParticleEmitter& addBurst(Object& parent, ParticleOptions options) {
    // Set here whatever the caller passed: tap() starts the bursts, and time is stopped when it
    // does.
    options.autoPlay = false;
    options.unscaledTime = true;
    return parent.add("burst", {0, 0, -2}).attach<ParticleEmitter>(std::move(options));
}

}  // namespace

TimingCircle::Event TimingCircle::step() {
    if (!isOpen()) open();
    if (ringSize_ < kWindowLow) {
        burstOut();
    } else {
        closeIn();
    }
    if (ringSize_ < (hitSpecial ? kEndSizeAfterHit : kEndSize)) {
        panel->setActive(false);
        Time::timeScale = 1;
        return Event::closed;
    }
    const bool tapped = Input::mouseDown() || Input::keyDown(Key::space) || GamepadDetector::GamepadButtonPushed();
    const Event event = tapped && ringSize_ >= kWindowLow ? tap() : Event::none;
    button->image = hitSpecial ? buttonHit : buttonNotHit;
    circle->object().scaled(ringSize_);
    return event;
}

void TimingCircle::open() {
    Time::timeScale = 0;
    panel->setActive(true);
    ringSize_ = kOpeningSize;
    circleIndex = 0;
    hitSpecial = false;
    veil->color.a = 0;
    buttonAnimation->Stop();
    say(Word::tap);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::menuWhoosh);
}

void TimingCircle::closeIn() {
    // Integer division makes the pace go up in jumps: levels 0 to 99 give 0.5 curve units a
    // second, 100 to 199 give 1. The target lies between about 0.48 and 0.76 on the curve, so
    // there are 0.56 seconds to hit it at the first pace and 0.28 at the second.
    const int steps = Levels::GetLevel(Levels::Skills::special) / kLevelsPerPaceStep + 1;
    circleIndex += Time::unscaledDeltaTime() * kPaceStep * steps;
    ringSize_ = kSizePerCurveUnit * circleAnimation.evaluate(circleIndex);
    circle->color = ringSize_ <= kWindowHigh ? Color::hex(0x8dff6a) : Palette::kWhite;
    veil->color.a = moveTowards(veil->color.a, kVeilOpacity, kVeilFadeSpeed * Time::unscaledDeltaTime());
}

void TimingCircle::burstOut() {
    // A tap has already made the size negative, so a positive one here means that the ring slipped
    // past untouched.
    if (ringSize_ > 0) say(Word::missed);
    buttonAnimation->speed = hitSpecial ? kButtonSpeedAfterHit : kButtonSpeed;
    // This runs in each frame of the burst, so a replay must not restart an animation under way.
    buttonAnimation->Replay(/*onlyIfNotPlayingAlready=*/true);
    ringSize_ -= kBurstSpeed * Time::unscaledDeltaTime();

    // `left` falls from about 1 to 0. Doubled, it lets the veil stay until halfway, while the
    // ring, which takes its cube, fades from the start: at a half, the veil may still be at 0.62
    // but the ring is at 0.125.
    const float left = inverseLerp(hitSpecial ? kEndSizeAfterHit : kEndSize, 0, ringSize_);
    veil->color.a = std::min(veil->color.a, kVeilOpacity * left * 2);
    circle->color = (hitSpecial ? Palette::kYellow : Palette::kRed).withAlpha(left * left * left);
}

TimingCircle::Event TimingCircle::tap() {
    hitSpecial = ringSize_ <= kWindowHigh;
    // Turning 0.8 into -0.8 keeps the ring's width and sends the next step() to burstOut.
    ringSize_ = -ringSize_;
    if (!hitSpecial) {
        Log::info("flipping");
        say(Word::tooEarly);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::dodgeball);
        return Event::tooEarly;
    }
    for (const Ref<ParticleEmitter>& particles : specialParticles) particles->play();
    say(Word::specialActivated);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::wonderWheelPrize);
    return Event::hit;
}

void TimingCircle::say(Word word) {
    TextStyle style = tapText->style();
    style.color = hitSpecial ? kLandedText : Palette::kWhite;
    style.outlineColor = hitSpecial ? Palette::kWhite : kInk;
    tapText->setStyle(style);
    tapText->setText(Translator::GetTranslation(word));
}

TimingCircle& addTimingCircle(Object& parent) {
    Object& root = parent.add("timing circle", {0, 0, -4});
    auto& timing = root.attach<TimingCircle>();
    // An inactive panel is what isOpen() takes for closed. The bursts are added to the root
    // instead, so hiding the panel does not touch them.
    Object& panel = root.add("panel").inactive();
    timing.panel = panel;
    timing.veil = panel.add("veil").with<ClickArea>(kWholeView).attach<Fill>(kWholeView, Palette::kDim);

    Object& target = panel.add("target", {0, 0, -0.5f});
    // Scaling to 0 along a curve that dips to -0.25 first swells the target to 1.25, then shrinks
    // it away.
    const Curve swellAndVanish{{0, 0}, {0.3f, -0.25f}, {1, 1}};
    timing.buttonAnimation =
        target.attach<Animate>(Tween::once(1).scaleTo(0, swellAndVanish).inRealTime().on(Tween::Events::none));
    timing.button = target.attach<Sprite>(timing.buttonNotHit);
    addWeaponIcon(target, {}, 1.15f, /*ofPlayer=*/true);
    timing.circle = panel.add("ring", {0, 0, -1}).attach<Sprite>("battle/ring");
    timing.tapText = addLabel(panel, "tap", {0, 2.35f, -3}, "", outlinedText(TextSize::kBanner, {12, 1.4f}));

    const std::vector golds{Palette::kYellow, Palette::kWhite, Palette::kOrange};
    timing.specialParticles = {
        addBurst(root, {.images = {"fx/spark"},
                        .burst = 26,
                        .lifetime = {0.4f, 0.7f},
                        .speed = {9, 17},
                        .size = {0.7f, 1.3f},
                        .colors = golds,
                        .drag = 2.5f,
                        .faceVelocity = true}),
        addBurst(root, {.images = {"ui/star"},
                        .burst = 12,
                        .lifetime = {0.7f, 1.1f},
                        .speed = {5, 11},
                        .size = {0.4f, 0.8f},
                        .spin = {-300, 300},
                        .gravity = 5,
                        .drag = 2}),
        addBurst(root, {.images = {"fx/rays"},
                        .burst = 1,
                        .lifetime = 0.7f,
                        .speed = 0,
                        .size = 9,
                        .spin = 70,
                        .colors = {Palette::kYellow},
                        .sizeOverLife = Curve::easeOut(),
                        .colorOverLife = {{0, Color{}}, {1, Color{}.withAlpha(0)}}}),
    };
    return timing;
}

}  // namespace mire
