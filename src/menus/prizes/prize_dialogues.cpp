/*
 * Builds, fills and closes the two pop-ups that announce a new item or a new skill. Both share the
 * window from `addPrizeWindow` and are kept in a static `instance`, which the announcing functions
 * reuse or build on demand. They fill the pop-up first and activate it second. From then on the
 * closer on its button holds the time scale at 0, and hiding the pop-up runs the closer's
 * `onDisable`, which lets the game go on.
 */
#include "menus/prizes/prize_dialogues.h"

#include "core/items.h"
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "menus/inventory/item_words.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// The one hat that is given together with its costume.
constexpr int kMallardHatId = 14;
/// How near the middle of the button a press and its release must be.
constexpr float kCloserReach = 1;
constexpr Vec2 kPanelSize{7.4f, 7};

/// What the two pop-ups have in common.
struct PrizeWindow {
    PopUp& popUp;
    Sprite& icon;
    Label &name, &description;
};

/// Thrown in from one side (-1 or 1) each time that the pop-up opens.
ParticleOptions confetti(float side) {
    // Side -1 gives a direction of 108 and side 1 one of 72, so the two throws mirror each other
    // about 90. Each side throws 34 pieces and then 16 more. Unscaled time is needed because the
    // pop-up holds the time scale at 0.
    return {.images = {"fx/confetti", "fx/streamer", "fx/star"},
            .burst = 34,
            .laterBursts = {{0.35f, 16}},
            .unscaledTime = true,
            .direction = 90 - 18 * side,
            .spread = 60,
            .local = true,
            .lifetime = {1.6f, 2.6f},
            .speed = {7, 17},
            .size = {0.25f, 0.48f},
            .angle = {0, 360},
            .spin = {-300, 300},
            .colors = {Palette::kYellow, Palette::kRed, Palette::kBlue, Palette::kGreen, Palette::kPurple},
            .gravity = 7,
            .drag = 2};
}

Sprite& addShowcase(Object& window, Color light) {
    Object& showcase = window.add("showcase", {0, 1.5f, -0.1f});
    showcase.add("rays").scaled(0.8f).with<Sprite>("fx/rays", light);
    showcase.add("glow").scaled(2.4f).with<Sprite>("ui/glow");
    Sprite& icon = addIcon(showcase.add("prize"), "icon", {}, {}, 2.1f);
    showcase.add("glints", {0, 0, -0.1f})
        .with<ParticleEmitter>(ParticleOptions{.images = {"fx/glimmer"},
                                               .rate = 6,
                                               .loop = true,
                                               .unscaledTime = true,
                                               .box = {4.4f, 2.2f},
                                               .local = true,
                                               .speed = 0.15f,
                                               .size = {0.3f, 0.55f},
                                               .colors = {light},
                                               .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    // Like the glints above, this has to run on unscaled time, or it would stand still while the
    // game is held.
    showcase.attach<Animator>("menus", "prize_arrives").unscaledTime = true;
    return icon;
}

PrizeWindow addPrizeWindow(std::string name, Word title, Color ribbon, Color light) {
    // Holding the game falls to the closer.
    PopUp& popUp = addPopUp(std::move(name), {.panel = {kPanelSize, title, ribbon}, .pauses = false});
    Object& window = popUp.window();
    Sprite& icon = addShowcase(window, light);
    for (const float side : {-1.f, 1.f}) {
        window.add("confetti", {3.9f * side, -2.5f, -2}).with<ParticleEmitter>(confetti(side));
    }

    // Half the panel's height down puts the middle of the button on the panel's lower edge, at
    // -3.5.
    const ButtonStyle okay{.icon = "ui/tick", .color = ButtonColor::green, .size = {2, 1.25f}};
    addButton(window, "okay", {0, -kPanelSize.y / 2, -0.2f}, okay)
        .with<ClickToCloseItemDialogue>(popUp.object())
        .get<Button>()
        .clicks = false;
    return {popUp, icon, addLabel(window, "name", {0, -0.4f, -0.2f}, "", bodyText({6.3f, 0.85f}, 0.62f)),
            addLabel(window, "description", {0, -2.1f}, "", bodyText({6.5f, 1.2f}))};
}

NewItemDialogue& buildItemDialogue() {
    const PrizeWindow window = addPrizeWindow("NewItemDialogue", Word::newItem, Palette::kOrange, Palette::kYellow);
    auto& dialogue = window.popUp.object().attach<NewItemDialogue>();
    dialogue.itemIcon = window.icon;
    dialogue.nameText = window.name;
    dialogue.descriptionText = window.description;
    Object& tag = addInset(window.popUp.window(), "tag", {0, -1.15f, -0.1f}, {3.6f, 0.62f});
    dialogue.levelText = addLabel(tag, "level", {}, "", bodyText({3.3f, 0.55f}, 0.34f));
    // Published so that the next `announceItem` finds this pop-up instead of building a second
    // one.
    NewItemDialogue::instance = dialogue;
    return dialogue;
}

NewSkillDialogue& buildSkillDialogue() {
    const PrizeWindow window =
        addPrizeWindow("NewSkillDialogue", Word::newSkillLearned, Palette::kPurple, Color::hex(0x8fd8f7));
    auto& dialogue = window.popUp.object().attach<NewSkillDialogue>();
    dialogue.itemIcon = window.icon;
    dialogue.nameText = window.name;
    dialogue.descriptionText = window.description;
    // This window has no level tag between the name and the description, so they move closer
    // together: from -0.4 and -2.1 to -0.6 and -1.75.
    SetLocalPosY(window.name.object(), -0.6f);
    SetLocalPosY(window.description.object(), -1.75f);
    NewSkillDialogue::instance = dialogue;
    return dialogue;
}

// Throws for an unknown item before a caller has touched its labels. The reference is not const
// because `NewItemDialogue::Init` may rename the item.
Items::Item& itemOf(int id, Inventory::Types type) {
    const auto item = Items::GetItemFromIDAndType(id, type);
    if (!item) throw std::invalid_argument(fmt::format("No {} {} to announce", Inventory::kindName(type), id));
    return *item;
}

void show(Object& dialogue, SFX::SoundEffect fanfare) {
    dialogue.setActive(true);
    SFX::PlayRandomSoundEffect(fanfare, 1, 1, 0, /*lowerMusicVolume=*/true);
}

}  // namespace

void announceItem(int id, Inventory::Types type, int level) {
    NewItemDialogue& dialogue = NewItemDialogue::instance ? *NewItemDialogue::instance : buildItemDialogue();
    // Filling comes before showing: if `Init` throws, the pop-up is not opened and no fanfare
    // plays.
    dialogue.Init(id, type, level);
    show(dialogue.object(), SFX::SoundEffect::newItem);
}

void announceSkill(int id) {
    NewSkillDialogue& dialogue = NewSkillDialogue::instance ? *NewSkillDialogue::instance : buildSkillDialogue();
    dialogue.Init(id);
    show(dialogue.object(), SFX::SoundEffect::newSkillLearnt);
}

void NewItemDialogue::Init(int id, Inventory::Types type, int level) {
    Log::info("{}", Inventory::kindName(type));
    Items::Item& item = itemOf(id, type);
    if (type == Inventory::Types::HAT && id == kMallardHatId) {
        // This writes through the reference into the item itself, not only into the label, so
        // whoever reads that item later gets the joint name too.
        item.name = Translator::GetTranslation(Word::mallardHatAndCostume);
    }
    itemIcon->image = item.icon;
    nameText->setText(item.name);
    levelText->setText(itemLevelText(level));
    descriptionText->setText(item.description);
}

void NewSkillDialogue::Init(int id) {
    const Items::Item& skill = itemOf(id, Inventory::Types::QUEST);
    itemIcon->image = skill.icon;
    nameText->setText(skill.name);
    descriptionText->setText(skill.description);
}

NewItemDialogue& addNewItemDialogue() {
    // Only this way of adding the pop-up sets the game running. `announceItem` calls
    // `buildItemDialogue` directly and leaves the time scale as it finds it.
    Time::timeScale = 1;
    return buildItemDialogue();
}

NewSkillDialogue& addNewSkillDialogue() {
    Time::timeScale = 1;
    return buildSkillDialogue();
}

void ClickToCloseItemDialogue::onDisable() {
    // If the game was already paused when the pop-up opened, and at earlier showings too, the flag
    // is false and the pause stays for whoever made it.
    if (timeStopped) Time::timeScale = 1;
}

void ClickToCloseItemDialogue::update() {
    // Repeated on each update, so that the game is held again if other code has set the time scale
    // meanwhile.
    holdTime();
    // Measured in the button's own space, so the reach of 1 is a circle about its middle and grows
    // with its scale.
    const bool near = object().toLocal(GetWorldMousePosition(Camera::main())).xy().length() < kCloserReach;
    if (Input::mouseDown() && near) mouseDown = true;
    // The order of the conditions matters. `std::exchange` comes before `near`, so each release
    // forgets the press, even one far from the button. With `near` first, a press on the button
    // let go elsewhere would linger, and a later press begun elsewhere could count as a click.
    const bool clicked = Input::mouseUp() && std::exchange(mouseDown, false) && near;
    if (clicked || (GamepadDetector::gamepadMode && GamepadDetector::GamepadButtonPushed())) MouseUp();
}

void ClickToCloseItemDialogue::MouseUp() {
    Log::info("click");
    // The closer sits inside the pop-up that it hides, so this also leads to `onDisable` and the
    // release of the game.
    itemDialogue->setActive(false);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel);
}

void ClickToCloseItemDialogue::holdTime() {
    // The flag must be taken before the scale is set to 0, or the game would always seem paused.
    // Later calls do find it paused, and the `||` keeps what the first one saw.
    timeStopped = timeStopped || !Time::paused();
    Time::timeScale = 0;
}

}  // namespace mire
