// What the two speech bubbles look like.
#include "battle/entry/click_to_battle.h"
#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "menus/save_buttons.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/people/tutorial_hint.h"
#include "overworld/people/variants.h"
#include "shell/scene_buttons.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// The panel fits a 4:3 view, and its buttons the bottom quarter, where a press does not send the duck walking.
constexpr Vec2 kPanelSize{12.7f, 2.3f};
constexpr Vec3 kPanelCentre{0, 1.36f, -1};
constexpr Vec3 kPortraitCentre{-5.05f, 0, Depth::kLayer};
constexpr Vec3 kTextCentre{-0.45f, 0};
// Centred on -0.45, the text runs from -3.75 to 2.85. The main button begins at 4.55 - 1.475 =
// 3.075, so a wider box would soon run into it.
constexpr Vec2 kTextBox{6.6f, 1.92f};
constexpr Vec3 kButtonCentre{4.55f, -0.1f};
constexpr Vec2 kButtonSize{2.95f, 1.2f};
// The round button is 0.85 across, so it juts out over the panel's corner, and its lower edge at
// 0.625 clears the main button's top at 0.5.
constexpr Vec3 kCloseCentre{6.05f, 1.05f};
// Must match the slide distance in the panel's update, which moves the object only when `i`
// changes and would otherwise start with a jump.
constexpr float kLoweredY = -5;

/// In front of all that stands in the world.
constexpr float kRemarkDepth = -6;
// Passed in place of a named text size; the remark scales its label further while it grows.
constexpr float kRemarkTextSize = 0.33f;

/// Makes its button lead to the dojo of the world that the duck is in.
class LeadToDojo : public Behaviour {
public:
    // Set anew in each frame, so the button follows a change of world. In the city it leads to the
    // grand dojo, elsewhere to the scene it was built with.
    void update() override {
        const bool grand = OverworldGlobals::currentWorld == Worlds::CITY;
        object().get<ClickToTransitionToScene>().scene = grand ? "GrandDojo" : "Training";
    }
};

/// A set with the small button that dismisses the panel.
Object& addClosableSet(BigSpeechBubble& panel, std::string name) {
    // Starts inactive, because ShowMessage decides which set is seen.
    Object& set = panel.sheet->add(std::move(name)).inactive();
    addButton(set, "closeSpeech", Depth::raised(kCloseCentre),
              {.icon = "ui/close", .color = ButtonColor::red, .size = {0.85f, 0.85f}, .round = true})
        .with<ClickToCloseSpeechBubble>(panel);
    // The set hangs under the sheet, so it disappears with the sheet whatever its own state.
    return set;
}

// The sets share one place and size for their main button, which works because no two of them are
// shown together.
Object& addMainButton(Object& set, std::string name, Caption text, Image icon, ButtonColor color) {
    return addButton(set, std::move(name), kButtonCentre,
                     {.text = std::move(text), .icon = std::move(icon), .color = color, .size = kButtonSize});
}

void addTrainingSet(BigSpeechBubble& panel) {
    Object& set = addClosableSet(panel, "trainingButtons");
    panel.trainingButtons = set;
    addMainButton(set, "train", Translator::GetTranslation("trainButton"), "ui/skillPower", ButtonColor::green)
        .with<ClickToTransitionToScene>("Training", Transition::Type::TRAINING_ZOOM, Transition::Type::TRAINING_ZOOM)
        .with<LeadToDojo>();
    // Stands where the portrait would be, which ShowMessage hides for training. The picture given
    // here is empty, since TrainingNPC picks it by world.
    addIcon(set, "dojo", kPortraitCentre + Vec3{0, 0.2f}, {}, 2.25f).object().with<TrainingNPC>();
}

// Fills in the references that ShowMessage switches, so it has to run before the panel shows its
// first text, and after the sheet exists.
void addButtonSets(BigSpeechBubble& panel) {
    panel.battleButtons = addClosableSet(panel, "battleButtons");
    panel.battleButton = addMainButton(*panel.battleButtons, "battle", Word::battle, "ui/sword", ButtonColor::yellow)
                             .attach<ClickToBattle>();
    addTrainingSet(panel);

    panel.wonderButtons = addClosableSet(panel, "wonderButtons");
    addMainButton(*panel.wonderButtons, "spin", Translator::GetTranslation("spinButton"), "ui/star", ButtonColor::green)
        .with<ClickToTransitionToScene>("WonderWheel", Transition::Type::WONDER_ZOOM, Transition::Type::WONDER_ZOOM);

    panel.saveTransferButtons = addClosableSet(panel, "saveTransferButtons");
    // Two of these are stacked in the place of one main button. Their centres lie 0.44 + 0.53 =
    // 0.97 apart, which leaves a gap of 0.05 between them.
    constexpr Vec2 kHalfButton{2.8f, 0.92f};
    addCopyCodeButton(*panel.saveTransferButtons, {4.4f, 0.44f}, kHalfButton);
    addPasteCodeButton(*panel.saveTransferButtons, {4.4f, -0.53f}, kHalfButton);

    // Has no close button: the talk's ending is carried out by the press on the last page, and
    // closing early would skip it.
    panel.multiButtons = panel.sheet->add("multiButtons").inactive();
    addTutorialHint(addMainButton(*panel.multiButtons, "nextPage", Word::next, "ui/next", ButtonColor::yellow)
                        .attach<ClickToContinueMessage>());

    panel.emptyButtons = panel.sheet->add("emptyButtons").inactive();
    addMainButton(*panel.emptyButtons, "okaySpeech", Word::okay, "ui/tick", ButtonColor::green)
        .with<ClickToCloseSpeechBubble>(panel);
}

}  // namespace

// The behaviour sits on the outer object and the drawing on the sheet below it. The sheet can thus
// be switched off while the panel is down, without stopping the update that brings it up again.
BigSpeechBubble& addBigSpeechBubble() {
    auto& panel = hud(Anchor::bottom).add("bigSpeechBubble", {0, kLoweredY}).attach<BigSpeechBubble>();
    Object& sheet = addPanel(panel.object(), "speechPanel", kPanelCentre, {.size = kPanelSize}).inactive();
    panel.sheet = sheet;
    panel.textBox = addLabel(sheet, "speech", kTextCentre, "", bodyText(kTextBox, TextSize::kBody, Align::left));

    Object& frame = sheet.add("portraitFrame", kPortraitCentre).with<Sprite>("overworld/people/portrait");
    // Runs on unscaled time like the panel's slide and the beak's countdown, so the portrait keeps
    // moving with them.
    panel.duckImage = makeDuck(frame.add("portrait", {-0.05f, -0.82f, Depth::kLayer}).scaled(0.76f),
                               {.look = DuckLook{}, .unscaledTime = true});
    addButtonSets(panel);
    return panel;
}

// Belongs to the scene and not to the HUD, since it is placed at a speaker's position in the
// world. As with the panel, only the body is switched off.
SmallSpeechBubble& addSmallSpeechBubble() {
    auto& remark = scene().add("smallSpeechBubble", {0, 0, kRemarkDepth}).attach<SmallSpeechBubble>();
    Object& body = remark.object().add("body").inactive();
    // Has no size yet; growTo sets it in each frame in which the remark is visible.
    remark.bubble = body.add("bubble").attach<Sprite>("ui/bubble", Vec2{});
    remark.point = body.add("point", {0, 0, Depth::kLayer}).with<Sprite>("ui/bubbleTail");
    // The box is empty for the same reason, and gets its share of the bubble from growTo.
    remark.text = addLabel(body, "remark", {0, 0, Depth::kLayer}, "", bodyText({}, kRemarkTextSize));
    return remark;
}

}  // namespace mire
