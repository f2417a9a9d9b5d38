/*
 * Builds the designer: a backdrop, four panels stacked in one place, the step buttons and a large
 * preview duck. Most choosers are registered with their panel's highlighter, which serves the
 * stick, and `DuckCreationPanelControl` shows one panel at a time. Panels and preview do not call
 * each other: choosers write `PlayerInfo` and the preview watches it, and the text field for the
 * name. `OverworldGlobals::inSalon` selects the scenery and whether the name is filled in
 * beforehand.
 */
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/data.h"
#include "engine/draw/sprite_mask.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/designer/choosers.h"
#include "look/designer/designer.h"
#include "look/designer/panel_control.h"
#include "look/designer/preview.h"
#include "look/designer/text_input.h"
#include "shell/backdrop.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// The whole set stands this low, which brings the panels' last row below `kLastRowTop` and still leaves room under it
/// for the buttons, out of the slider's reach.
constexpr float kSetY = -1;
constexpr Vec2 kPanelCentre{2.6f, 0.55f}, kPanelSize{7.3f, 7.5f};
// Relative to the panel. In the world the last row is at -1 + 0.55 - 2.7 = -3.15, just under
// `kLastRowTop` at -3, which the highlighter and the slider test. Changing any of these heights
// means checking that sum again.
constexpr float kFirstRowY = 2.25f, kLastRowY = -2.7f;
// In the world this is -5.05, so the buttons' tops are at -4.49, while the slider takes presses
// down to -4.15.
constexpr float kButtonsY = -4.05f;

constexpr int kSwatchColumns = 5, kPictureColumns = 4;
constexpr Vec2 kSwatchPitch{1.32f, 1.6f}, kPicturePitch{1.64f, 1.58f};
constexpr float kPictureSide = 1.46f;
constexpr float kSliderHalfLength = 2.8f;

/// How much of the duck a chooser shows.
struct Framing {
    // `centreY` is the height on the unscaled duck that comes to the middle of the window. For
    // hair the duck is lowered by 2.02 * 0.6 = 1.212, and the window of 1.32 shows 2.2 units of
    // it.
    float scale, centreY;
};
constexpr Framing kHairFraming{0.6f, 2.02f}, kEyeFraming{1.12f, 1.68f};

// Counts from 0, row by row, with the columns centred on the panel. Index 6 of four columns at the
// picture pitch is column 2, row 1: x = (2 - 1.5) * 1.64 = 0.82 and y = 2.25 - 1.58 = 0.67. The
// `2.f` keeps the half column that integer division would drop; the row relies on integer
// division.
Vec2 cellAt(int index, int columns, Vec2 pitch) {
    return {(index % columns - (columns - 1) / 2.f) * pitch.x, kFirstRowY - index / columns * pitch.y};
}

Object& addStep(Object& set, std::string name, Word title, Color ribbon) {
    return addPanel(set, std::move(name), kPanelCentre, {kPanelSize, title, ribbon});
}

Highlighter& addHighlighter(Object& panel, Vec2 size) {
    return panel.add("highlighter").with<Sprite>("ui/highlight", size).attach<Highlighter>();
}

template <class Chooser>
void addPictures(Object& panel, Highlighter& highlighter, const char* name, int DuckLook::*feature, int count,
                 Framing framing) {
    constexpr Vec2 kWindow{kPictureSide - 0.14f, kPictureSide - 0.14f};
    // Ids start at 1, as hair 0 is what `NoHairButton` stands for, while cells count from 0.
    for (int id = 1; id <= count; ++id) {
        const Vec2 place = cellAt(id - 1, kPictureColumns, kPicturePitch);
        // The slot's own click does nothing, because the chooser attached to it below takes the
        // press.
        Object& slot = addItemSlot(panel, fmt::format("{}{}", name, id), place, {}, kPictureSide, [] {}).object();
        Object& window = slot.child("face").add("window").with<MaskGroup>(Masking::inside);
        window.with<SpriteMask>("ui/rounded", kWindow);
        addVariantDuck(window, feature, id)
            .scaled(framing.scale)
            .setLocalPosition({0, -framing.centreY * framing.scale, Depth::kLayer / 4});
        auto& chooser = slot.attach<Chooser>(id);
        chooser.veil =
            window.add("veil", {0, 0, Depth::kLayer / 2}).attach<Sprite>("ui/pixel", kWindow, Palette::kCream);
        highlighter.add(chooser);
    }
}

Object& addColourPanel(Object& set) {
    Object& panel = addStep(set, "colours", Word::pickAColour, Palette::kRed);
    Highlighter& highlighter = addHighlighter(panel, {1.42f, 1.66f});
    for (int id = 0; id < PlayerInfo::kColourCount; ++id) {
        const Vec2 place = AddY(cellAt(id, kSwatchColumns, kSwatchPitch), -0.05f);
        Object& swatch = panel.add(fmt::format("colour{}", id), Depth::raised(place));
        // The swatch must come before its gloss, since `ColourSelection` tints the first sprite it
        // finds.
        makeButton(swatch, kSwatchPitch).with<Sprite>("designer/swatch").with<Sprite>("designer/swatchGloss");
        highlighter.add(swatch.attach<ColourSelection>(id));
    }
    return panel;
}

Object& addHairPanel(Object& set) {
    constexpr Vec2 kNoHairSize{3.4f, 1};
    Object& panel = addStep(set, "hair", Word::pickAHairstyle, Palette::kOrange);
    // Sized for the "no hair" button, the only place where this highlighter is seen. A chosen
    // hairstyle is marked by its slot instead, in `HairSelect::update`.
    Highlighter& highlighter = addHighlighter(panel, kNoHairSize + Vec2{0.34f, 0.3f});
    highlighter.hair = true;
    addPictures<HairSelect>(panel, highlighter, "hair", &DuckLook::hairId, PlayerInfo::kHairCount, kHairFraming);
    const ButtonStyle style{.text = Word::noHair, .color = ButtonColor::white, .size = kNoHairSize};
    highlighter.add(addButton(panel, "noHair", {0, kLastRowY}, style).attach<NoHairButton>());
    return panel;
}

Object& addEyePanel(Object& set) {
    Object& panel = addStep(set, "eyes", Word::pickSomeEyes, Palette::kBlue);
    Highlighter& highlighter = addHighlighter(panel, {kPictureSide + 0.18f, kPictureSide + 0.18f});
    addPictures<EyeSelect>(panel, highlighter, "eye", &DuckLook::eyeId, PlayerInfo::kEyeCount, kEyeFraming);

    const Vec3 place = Depth::raised({0, kLastRowY});
    panel.add("hues", place).with<Sprite>("designer/hues");
    Object& knob = panel.add("knob", place).with<Sprite>("designer/iris").with<Sprite>("designer/pupil");
    auto& slider = knob.attach<EyeColourSlider>();
    // The slider compares world positions, so these are world x, from -0.2 to 5.4. They hold only
    // while the set stands at x 0.
    slider.leftPosition = kPanelCentre.x - kSliderHalfLength;
    slider.rightPosition = kPanelCentre.x + kSliderHalfLength;
    slider.selector = highlighter.object();
    // As an option the knob can be reached by the stick. Its click does nothing, but the marker's
    // arrival on the last row lets the stick move it.
    highlighter.add(slider);
    return panel;
}

/// It has no highlighter: the letters W, A, S and D would move it.
Object& addNamePanel(Object& set) {
    constexpr Vec2 kFieldSize{6.2f, 1.5f};
    constexpr int kButtonX = 2;
    Object& panel = addStep(set, "naming", Word::nameYourDuckTitle, Palette::kPurple);
    panel.add("bunting", Depth::raised({0, 1.95f})).with<Sprite>("designer/bunting");
    addLabel(panel, "hint", {0, 0.75f}, Word::nameYourDuckText, bodyText({6.2f, 1.15f}, TextSize::kButton));

    Object& field = panel.add("nameField", Depth::raised({0, -0.75f}));
    field.with<Sprite>("ui/cardWhite", kFieldSize).with<ClickArea>(kFieldSize);
    // Added before the input, whose `awake` looks for a label below its object.
    addLabel(field, "text", {}, "", bodyText(kFieldSize - Vec2{0.5f, 0.3f}, 0.7f));
    auto& input = field.attach<TextInput>();
    if (OverworldGlobals::inSalon) input.text = PlayerInfo::name;

    const ButtonStyle style{.text = Word::random, .icon = "ui/dice", .color = ButtonColor::blue, .size = {3.8f, 1.12f}};
    // It has to be on the last panel, where `DuckCreationPanelControl::Next` looks for it when the
    // name is empty.
    auto& random = addButton(panel, "random", {0, -2.5f}, style)
                       .with<PressGamepadButtonToClick>(kButtonX)
                       .attach<RandomNameButton>();
    random.nameInput = input;
    for (const Data& name : Data::load("tables/duck_names.toml")["names"].items()) random.names.push_back(name.text());
    return panel;
}

void addStepButtons(Object& set, Ref<DuckCreationPanelControl> control) {
    constexpr int kButtonA = 0, kButtonB = 1;
    constexpr Vec2 kSize{3.3f, 1.12f};
    // Lines the buttons up with the panel's sides: the offset is (7.3 - 3.3) / 2 = 2, so "back"
    // starts at 2.6 - 2 - 1.65 = -1.05, as the panel does.
    const float offset = (kPanelSize.x - kSize.x) / 2;
    control->backButton =
        addButton(set, "back", {kPanelCentre.x - offset, kButtonsY},
                  {.text = Word::back, .icon = "ui/back", .size = kSize}, [control] { control->Back(); })
            .with<PressGamepadButtonToClick>(kButtonB);
    const ButtonStyle next{.text = Word::next, .icon = "ui/next", .color = ButtonColor::green, .size = kSize};
    control->nextButtonText =
        addButton(set, "next", {kPanelCentre.x + offset, kButtonsY}, next, [control] { control->Next(); })
            .with<PressGamepadButtonToClick>(kButtonA)
            .get<Button>()
            .label();
}

/// A new duck stands in its nest, and a customer on the salon's pouffe.
void addPedestal(Object& stand) {
    if (OverworldGlobals::inSalon) {
        stand.add("pouffe", {0, 0, 1}).with<Sprite>("designer/pouffe");
    } else {
        stand.add("nest", {0, 0, 1}).with<Sprite>("designer/nestBack");
        stand.add("nest", {0, 0, -1}).with<Sprite>("designer/nestFront");
    }
}

}  // namespace

void buildDuckDesigner(Scene& scene) {
    // Camera, backdrop and set go down together, so the view keeps its layout and only the world
    // heights change.
    SetPosY(scene.camera().object(), kSetY);
    SetPosY(addBackdrop(scene, OverworldGlobals::inSalon ? "city/day" : "designer/nest").object(), kSetY);
    Object& set = scene.add("set", {0, kSetY});

    auto& control = set.attach<DuckCreationPanelControl>();
    // The order is that of the steps. The naming panel must be last, since the control ends the
    // scene there and the next line takes the text field from it.
    control.panels = {addColourPanel(set), addHairPanel(set), addEyePanel(set), addNamePanel(set)};
    control.nameInput = control.panels.back()->findInChildren<TextInput>();
    addStepButtons(set, control);
    // Called by hand to hide all panels but the first straight away. It uses the back button and
    // the next button's label, so it must follow `addStepButtons`.
    control.update();

    Object& stand = set.add("stand", {-3.85f, -2.85f, 3});
    addPedestal(stand);
    addPreviewDuck(stand, {}, *control.nameInput);
}

void defineDesigner() {
    // Scenes are requested by these names, as in `DuckCreationPanelControl::finish`, so both
    // places must agree.
    Scenes::define("DuckDesigner", buildDuckDesigner);
    Scenes::define("Cutscene", buildCutscene);
}

}  // namespace mire
