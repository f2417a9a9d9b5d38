/*
 * Shows a skill's icon, name, level and progress, and pops up a floating label for XP gained.
 * `addSkillBar` builds the parts and wires them to the component, which stays without a name or
 * level text until `start` settles the skill and calls `Init`. After that `update` adds XP by time
 * or refreshes the bar, then looks for the cap. Reaching it sets `over`, from which point
 * `UpdateProgress` leaves the display alone.
 */
#include "shell/widgets/skill_bar.h"

#include <array>

#include "core/training_game.h"
#include "engine/camera.h"
#include "engine/curve.h"
#include "engine/draw/sprite.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/help.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/gauges.h"

namespace mire {
namespace {

// A new skill needs a row in the table below, at its place in the enum. The table takes its length
// from `Levels::kSkills`, so a row left out would still compile, with a null icon.
struct SkillLook {
    Word name, training;
    const char* icon;
};

/// In the order of `Levels::Skills`.
constexpr std::array<SkillLook, Levels::kSkills.size()> kSkillLooks{{
    {Word::power, Word::powerTraining, "ui/skillPower"},
    {Word::speed, Word::speedTraining, "ui/skillSpeed"},
    {Word::defence, Word::defenceTraining, "ui/skillDefence"},
    {Word::health, Word::healthTraining, "ui/skillHealth"},
    {Word::special, Word::specialTraining, "ui/skillSpecial"},
}};

constexpr Vec2 kBarSize{3, 0.64f};
constexpr float kEmptyWidth = 0.45f;
constexpr Vec3 kBarCentre{0.52f, -0.24f};
constexpr Color kHalved{0.5f, 0.5f, 0.5f, 0.5f};

constexpr Vec3 kGainPosition{2.4f, 0.2f, -0.1f};
constexpr float kMaxGainTiltDegrees = 20;

const SkillLook& lookOf(Levels::Skills skill) { return kSkillLooks.at(static_cast<std::size_t>(skill)); }

/// Pops its label up, lets it drift and fades it, in real time.
class FloatingGain : public Behaviour {
public:
    void update() override {
        constexpr float kLifeSeconds = 0.9f, kDriftPerSecond = 0.35f;
        static const Curve kScale{{0, 0.3f}, {0.12f, 1.25f}, {0.25f, 1}};
        static const Curve kAlpha{{0.6f, 1}, {kLifeSeconds, 0}};

        age_ += Time::unscaledDeltaTime();
        // The label must be the first child. It drifts within its parent, so it follows the tilt
        // that `showGain` gives the parent.
        Object& text = object().child(0);
        text.scaled(kScale.evaluate(age_)).setLocalPosition({age_ * kDriftPerSecond, 0});
        text.get<Label>().color.a = kAlpha.evaluate(age_);
        if (age_ > kLifeSeconds) object().destroy();
    }

private:
    float age_ = 0;
};

Template gainTemplate() {
    return {"xpUp", [](Object& gain) {
                addLabel(gain, "text", {}, "", outlinedText(TextSize::kTitle, {}, Palette::kYellow));
                gain.with<FloatingGain>();
            }};
}

}  // namespace

Word skillWord(Levels::Skills skill) { return lookOf(skill).name; }
Word trainingWord(Levels::Skills skill) { return lookOf(skill).training; }
Image skillIcon(Levels::Skills skill) { return lookOf(skill).icon; }

std::string levelCaption(Levels::Skills skill) {
    return Translator::GetTranslation(Word::level) + " " + std::to_string(Levels::GetLevel(skill));
}

void KeepSkillLevelProgress::start() {
    // A scene that has no skill of its own leaves the one given to `addSkillBar`.
    skill = TrainingGame::skillIn(scene().name()).value_or(skill);
    // `trainingOver` has to be set before this runs, or the marks of the finished run are
    // overwritten with the present level and XP.
    if (!trainingOver) {
        Levels::levelAtStartOfMiniGame = Levels::GetLevel(skill);
        Levels::xpAtStartOfMiniGame = Levels::GetXP(skill);
        Levels::lastTimeIncreased = 0;
    }
    Init();
}

void KeepSkillLevelProgress::Init() {
    const Color colour = Levels::GetColour(skill);
    bg->color = fg->color = titleText->color = colour;
    titleText->setText(Translator::GetTranslation(skillWord(skill)));
    icon->image = skillIcon(skill);
    if (titlebg) titlebg->color = colour * kHalved;
    UpdateProgress();
}

void KeepSkillLevelProgress::UpdateProgress() {
    // Without this the next refresh would wipe out the full bar and the "max" caption of
    // `freezeAtCap`.
    if (over) return;
    progressText->setText(levelCaption(skill));
    showFraction(inventory ? Levels::GetProgress(skill) : Levels::GetLevelUpProgress(skill));
}

void KeepSkillLevelProgress::showGain(int xp) {
    Object& gain = instantiate(xpUp, object(), kGainPosition);
    gain.findInChildren<Label>()->setText("+" + std::to_string(xp) + "xp");
    // Starts from the camera's angle, so that the text is at most 20 degrees off level in the view
    // even when the camera is turned.
    gain.setAngles({0, 0, Camera::main().object().angle() - Random::range(0, kMaxGainTiltDegrees)});
    UpdateProgress();
}

void KeepSkillLevelProgress::update() {
    if (increaseXpOverTime) {
        Levels::IncreaseXP(skill, xpPerSecond * Time::deltaTime());
    } else {
        UpdateProgress();
    }
    // Reads the skill and its colour anew each frame, so a change to `skill` shows here without a
    // call to `Init`.
    if (trainingOver) Init();
    if (!inventory && Levels::IsOverLimit(skill)) freezeAtCap();
}

// The fill is 0.45 wide even at 0. A fraction of 0.5 gives a width of 1.725 about x = -0.6375,
// which keeps the left end at -1.5, level with the track's.
void KeepSkillLevelProgress::showFraction(float fraction) {
    fg->size = {lerp(kEmptyWidth, kBarSize.x, fraction), kBarSize.y};
    fg->object().setLocalPosition({(fg->size.x - kBarSize.x) / 2, 0});
}

void KeepSkillLevelProgress::freezeAtCap() {
    Help::ShowMessage(Translator::GetTranslation(Word::maxLevelReached),
                      Translator::GetTranslation(Word::youCantLevelUp));
    progressText->color = Palette::kYellow;
    progressText->setText(levelCaption(skill) + " (" + Translator::GetTranslation(Word::max) + ")");
    // Goes past `UpdateProgress`, whose fraction is that of the level, to fill the whole track.
    showFraction(1);
    over = true;
}

// Returns the bar with its flags at their defaults; set `inventory`, `trainingOver` and the like
// on it before it starts. `titlebg` stays empty, which `Init` allows for.
KeepSkillLevelProgress& addSkillBar(Object& parent, std::string name, Vec3 position, Levels::Skills skill) {
    Object& root = parent.add(std::move(name), Depth::raised(position + kBarCentre));
    auto& bar = root.attach<KeepSkillLevelProgress>();
    bar.skill = skill;
    bar.xpUp = gainTemplate();
    bar.bg = root.add("track").attach<Sprite>("ui/skillTrack", kBarSize);
    bar.fg = root.add("fill").attach<Sprite>("ui/skillFill", kBarSize);
    root.add("frame").with<Sprite>("ui/skillFrame", kBarSize);
    bar.icon = addIcon(root, "icon", {-2.08f, 0.24f}, skillIcon(skill), 0.92f);

    TextStyle title = outlinedText(TextSize::kButton, {kBarSize.x - 0.1f, 0.56f});
    title.align = Align::left;
    // Thinner than the 0.0546 that `outlinedText` works out for this size.
    title.outline = 0.032f;
    title.wrap = false;
    bar.titleText = addLabel(root, "title", {0, 0.6f}, "", title);
    TextStyle level = outlinedText(0.34f, {kBarSize.x - 0.25f, 0.5f});
    level.wrap = false;
    level.outline = 0.04f;
    bar.progressText = addLabel(root, "level", {}, "", level);
    return bar;
}

}  // namespace mire
