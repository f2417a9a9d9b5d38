/*
 * Lays out the dojo scene: hall, master with his bubble, player, and a board with one button per
 * skill. Building only creates the objects and joins them by references held in
 * `InitialiseTraining`; the greeting, the caps and the Farm's wall are filled in by its `start`.
 * Pointing at a button sends its description to the bubble, which also sets the master talking.
 */
#include <array>

#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/tween/animate.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"
#include "training/dojo/hall.h"
#include "training/dojo/master_bubble.h"
#include "training/dojo/world_dojo.h"
#include "training/trainer.h"

namespace mire {
namespace {

struct Choice {
    Levels::Skills skill;
    const char* postfix;
    Word description;
};

// The buttons are laid out in this order, from the top down.
constexpr std::array<Choice, Levels::kSkills.size()> kChoices{{
    {Levels::Skills::power, "Power", Word::powerDescription},
    {Levels::Skills::speed, "Speed", Word::speedDescription},
    {Levels::Skills::defence, "Defence", Word::defenceDescription},
    {Levels::Skills::health, "Health", Word::healthDescription},
    {Levels::Skills::special, "Special", Word::specialDescription},
}};

constexpr Vec2 kBoardSize{6.2f, 8.1f}, kChoiceSize{5.5f, 1.34f}, kBubbleSize{6, 2.8f}, kSpeechBox{5.3f, 2.2f};
constexpr float kChoicePitch = 1.42f;

/// Moves the master's beak for a while whenever the bubble has something new to say.
class Talker : public Behaviour {
public:
    explicit Talker(TrainingSpeechBubble& bubble) : bubble_(bubble) {}

    void update() override {
        constexpr float kTalkSeconds = 1.3f;
        // Compares the text, not the event. Leaving a button sends the same description again, so
        // the beak does not start anew. The count begins at zero, so the master also talks for the
        // first 1.3 seconds of the scene.
        if (said_ != bubble_->hoverString) secondsTalking_ = 0;
        said_ = bubble_->hoverString;
        secondsTalking_ += Time::deltaTime();
        object().get<AnimationControl>().setCurrentState(secondsTalking_ < kTalkSeconds ? "talk_side" : "stand_side");
    }

private:
    Ref<TrainingSpeechBubble> bubble_;
    std::string said_;
    float secondsTalking_ = 0;
};

Object& addFarewell(Object& parent) {
    // Hidden until `DojoSpeechBubble` finds every skill at the cap.
    Object& farewell = parent.add("tooSkilled").inactive();
    TextStyle heading = bodyText({kSpeechBox.x, 0.7f}, TextSize::kTitle);
    heading.color = Palette::kGood;
    addLabel(farewell, "heading", {0, 0.75f}, Word::tooSkilled, heading);
    addLabel(farewell, "text", {0, -0.35f}, Word::tooSkilledDescription, bodyText({kSpeechBox.x, 1.45f}));
    return farewell;
}

TrainingSpeechBubble& addBubble(Scene& scene, InitialiseTraining& dojo) {
    Object& sheet = scene.add("bubble", {-3.3f, 1.3f, -1}).with<Sprite>("ui/bubble", kBubbleSize);
    sheet.add("tail", {-0.9f, -kBubbleSize.y / 2}).with<Sprite>("ui/bubbleTail");
    Object& page = sheet.add("page");
    const TextStyle speech = bodyText(kSpeechBox, 0.44f);

    // `Hover` replays the `Animate` of its own object, so both must sit on the sheet. The punch
    // lasts 0.25 seconds, and `Hover` changes the text after half of that; change the two
    // together.
    auto& bubble = sheet.with<Animate>(Tween::punch(1.05f, 0.25f)).attach<TrainingSpeechBubble>();
    bubble.hoveredTextBox = addLabel(page, "description", {}, "", speech);
    bubble.hoverText = bubble.hoveredTextBox->object();
    bubble.notHoverText = page.add("greeting");

    // Left empty here; `InitialiseTraining::start` writes the world's greeting.
    dojo.dojoMasterText = addLabel(*bubble.notHoverText, "welcome", {}, "", speech);
    dojo.dojoSpeechBubble = sheet.attach<DojoSpeechBubble>();
    dojo.dojoSpeechBubble->welcomeText = dojo.dojoMasterText->object();
    // The farewell hangs under the greeting's object, so a description hides whichever of the two
    // is showing.
    dojo.dojoSpeechBubble->tooSkilledText = addFarewell(*bubble.notHoverText);
    return bubble;
}

/// The level, on a bar that is full at the cap.
KeepSkillLevel& addLevel(Object& face, Levels::Skills skill) {
    constexpr Vec3 kPlace{0.5f, -0.15f};
    // Asked of the static method because the `maxLevel` of `InitialiseTraining` is still 0 until
    // its `start` has run.
    const int cap = InitialiseTraining::capLevel();
    const std::string capText = Translator::GetTranslation(Word::max) + " " + std::to_string(cap);
    TextStyle faded = bodyText({1.5f, 0.45f}, 0.28f, Align::right);
    faded.color = Palette::kFadedInk;
    addLabel(face, "cap", {1.65f, 0.34f}, capText, faded);

    // The progress towards the next level counts as a part of a level. At level 10 with a progress
    // of 0.5 and a cap of 20, the bar is filled to 10.5 / 20 = 0.525.
    const float level = Levels::GetLevel(skill) + Levels::GetLevelUpProgress(skill);
    addBar(face, "bar", kPlace, {3.9f, 0.46f}, Levels::GetColour(skill), level / cap);
    // `KeepSkillLevel` looks for a label on its own object, so it is attached to the label's, and
    // writes the text there itself.
    return addLabel(face, "level", kPlace, "", outlinedText(TextSize::kSmall)).object().attach<KeepSkillLevel>(skill);
}

KeepSkillLevel& addChoice(Object& board, const Choice& choice, float y, TrainingSpeechBubble& bubble) {
    Object& button = addButton(board, choice.postfix, {0, y}, {.color = ButtonColor::white, .size = kChoiceSize});
    Object& face = button.get<Button>().face();
    // Larger than the button by 0.18 each way, so a rim of 0.09 shows on every side when it is
    // enabled.
    Sprite& highlight = face.add("highlight").attach<Sprite>("ui/highlight", kChoiceSize + Vec2{0.18f, 0.18f});
    highlight.setEnabled(false);
    button.with<ClickToTrainingGame>(choice.postfix).with<HoverForDescription>(choice.description, bubble, highlight);

    addIcon(face, "skillIcon", {-2.08f, 0.07f}, skillIcon(choice.skill), 0.88f);
    addLabel(face, "name", {-0.25f, 0.35f}, skillWord(choice.skill), bodyText({2.3f, 0.52f}, 0.4f, Align::left));
    return addLevel(face, choice.skill);
}

}  // namespace

void buildWorldDojo(Scene& scene) {
    const Worlds world = OverworldGlobals::currentWorld;
    // Must sit on the camera, where `ClickToTrainingGame` looks for it.
    auto& dojo = scene.camera().object().attach<InitialiseTraining>();
    dojo.bg = addDojoHall(scene, world);
    dojo.dojoBG = "dojo/barnWall";

    TrainingSpeechBubble& bubble = addBubble(scene, dojo);
    Object& master = scene.add("master", {-4.85f, kHallFloorY}).scaled(1.2f);
    makeDuck(master, {.look = trainerLook(world)});
    master.with<Talker>(bubble);
    makeDuck(scene.add("player", {-1.4f, kHallFloorY}).scaled(0.95f), {.facing = Facing::left});

    Object& board = addPanel(scene.add("choices", {3.3f, -0.5f, -1}), "board", {}, {kBoardSize, Word::pickASkill});
    // Centres the five buttons on -0.2, a little below the board's middle: 2.64, 1.22, -0.2, -1.62
    // and -3.04.
    float y = 2 * kChoicePitch - 0.2f;
    for (const Choice& choice : kChoices) {
        // Collected so that `start` can give each label the world's cap.
        dojo.levelTexts.emplace_back(addChoice(board, choice, y, bubble));
        y -= kChoicePitch;
    }
    addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "Overworld", Transition::Type::TRAINING_ZOOM);
}

}  // namespace mire
