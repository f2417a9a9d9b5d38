/*
 * Builds the inventory screen under the main camera, with the duck and its skills on the left and
 * the scrolling grid on the right, and handles opening and closing it. A press on
 * ClickToShowInventory leads through openInventoryScreen to buildScreen, which makes the selector
 * and the card first because later parts are tied to them. The close button and Escape end in the
 * same method, which removes the screen and then tells the opener.
 */
#include "menus/inventory/inventory_screen.h"

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_mask.h"
#include "engine/physics/collider.h"
#include "look/duck.h"
#include "menus/inventory/inventory_popup.h"
#include "menus/inventory/inventory_slots.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/overworld_link.h"
#include "shell/sfx.h"
#include "shell/widgets/pop_up.h"
#include "shell/widgets/skill_bar.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr Vec2 kPanelSize{12.7f, 8.9f};
constexpr float kPanelY = -0.15f;
/// The middle of the column that holds the duck and its skills.
constexpr float kDuckColumnX = -3.75f;
// The well spans -0.95 to 5.85 across and -3.45 to 3.35 in height; the mask, the shields, the
// scroll mark and the coin pill are all placed from these two values.
constexpr Vec2 kWellCentre{2.45f, -0.05f}, kWellSize{6.8f, 6.8f};
/// The layers of the screen, from the back.
constexpr float kContentZ = -0.1f, kGridZ = -0.2f, kShieldZ = -0.5f, kButtonZ = -1, kPopupZ = -2, kSelectorZ = -3;
constexpr int kOverworldCountdownFrames = 30;
constexpr int kCellsInView = InventorySlots::kColumns * InventorySlots::kRowsInView;

/// Shows which part of the grid is in view.
class ScrollMark : public Behaviour {
public:
    static constexpr Vec2 kTrack{0.14f, 6.3f};

    explicit ScrollMark(InventorySlots& grid) : grid_(grid) {}

    void lateUpdate() override {
        constexpr float kInView = InventorySlots::kPitch * InventorySlots::kRowsInView;
        // Scales the whole height of the grid down to the track. Eight rows have a travel of 3.9,
        // so the factor is 6.3 / 10.4, about 0.61, and the mark is 3.94 tall. Unscrolled, its
        // middle is 1.18 above the well's, which puts its top at the end of the track.
        const float shrink = kTrack.y / (kInView + grid_->travel());
        Sprite& mark = object().get<Sprite>();
        mark.setEnabled(grid_->travel() > 0);
        mark.size.y = kInView * shrink;
        SetLocalPosY(object(), kWellCentre.y + (grid_->travel() / 2 - grid_->scrolled()) * shrink);
    }

private:
    Ref<InventorySlots> grid_;
};

/// Shows the equipped weapon, which is no part of a duck's look.
class WeaponDisplay : public Behaviour {
public:
    void update() override {
        const int id = PlayerInfo::weaponId;
        // The exchange stores the new id and returns the last one, so the icon is looked up only
        // when the weapon changes. Id 0 is no weapon, and matches the empty image that the sprite
        // starts with.
        if (std::exchange(shownId_, id) == id) return;
        object().get<Sprite>().image = id > 0 ? Items::getWeapon(id)->icon : Image();
    }

private:
    int shownId_ = 0;
};

ParticleEmitter& addPoof(Object& parent, Vec2 position) {
    // The puff waits for play() from InventoryPopup::Equip, and runs on unscaled time because the
    // game is stopped behind the screen.
    const ParticleOptions options{.images = {"fx/puff", "fx/puff", "fx/star"},
                                  .burst = 12,
                                  .duration = 0.1f,
                                  .autoPlay = false,
                                  .unscaledTime = true,
                                  .radius = 0.4f,
                                  .local = true,
                                  .lifetime = {0.3f, 0.55f},
                                  .speed = {2, 4},
                                  .size = {0.35f, 0.7f},
                                  .drag = 4};
    return parent.add("poof", {position, -0.2f}).attach<ParticleEmitter>(options);
}

// Links the duck and the three emitters to the card, which InventoryPopup::Equip needs.
void addPortrait(Object& window, InventoryPopup& popup) {
    Object& portrait = window.add("portrait", {kDuckColumnX, 2.05f, kContentZ}).with<Sprite>("menus/portrait");
    Object& duck = portrait.add("duck", {-0.45f, -1.3f, -0.02f}).scaled(0.86f);
    popup.duck = makeDuck(duck, {.clips = "showing_off", .unscaledTime = true});
    // Shared by the icon and its puff, so the two stay together if the place is changed.
    const Vec2 weaponPlace{1.42f, -0.62f};
    addIcon(portrait, "weapon", weaponPlace, {}, 1.05f).object().with<WeaponDisplay>();
    popup.costumeParticles = addPoof(portrait, {-0.45f, -0.6f});
    popup.hatParticles = addPoof(portrait, {-0.25f, 0.7f});
    popup.weaponParticles = addPoof(portrait, weaponPlace);

    TextStyle nameStyle = bodyText({4.3f, 0.6f}, TextSize::kButton);
    nameStyle.plain = true;
    addLabel(portrait, "name", {0, -2.05f}, PlayerInfo::name, nameStyle);
}

/// Five bars only fit with each one's icon and name in a line beside it.
void addSkills(Object& window) {
    constexpr float kFirstY = -0.55f, kPitch = 0.76f;
    for (const Levels::Skills skill : Levels::kSkills) {
        // The skill's number is its row: number 2 stands at -0.55 - 1.52 = -2.07.
        const Vec3 place{kDuckColumnX + 0.58f, kFirstY - kPitch * static_cast<int>(skill), kContentZ};
        KeepSkillLevelProgress& bar = addSkillBar(window, "skill", place, skill);
        bar.inventory = true;
        bar.object().scaled(0.76f);
        // These offsets are in the bar's own space, which is scaled by 0.76, so -4 puts the icon
        // 3.04 to the left of the bar's middle.
        SetLocalPos(bar.icon->object().scaled(0.8f), {-4, 0});
        SetLocalPos(bar.titleText->object(), {-2.55f, 0});
        bar.titleText->setStyle(bodyText({1.95f, 0.6f}, TextSize::kButton, Align::left));
        // Small letters read badly with an outline, and pale ones badly without.
        bar.titleText->object().with<TintGroup>(Color::hex(0xa0a0a0));
    }
}

void addGrid(Object& window, InventoryPopup& popup, GamepadButtonSelector& selector) {
    addInset(window, "well", {kWellCentre, kContentZ}, kWellSize);
    Object& view = window.add("view", {kWellCentre, kGridZ}).with<MaskGroup>(Masking::inside);
    view.with<SpriteMask>("ui/rounded", kWellSize - Vec2{0.1f, 0.1f});

    // Places the first row and column, which leaves the grid's own height to the scrolling.
    constexpr float kToCorner = InventorySlots::kPitch * (InventorySlots::kColumns - 1) / 2;
    // The corner lies at 2.6 - 3.12 = -0.52 and the grid rests 3.12 above it, so the first slot
    // starts at 2.6, on the top row.
    Object& corner = view.add("corner", {-kToCorner, kToCorner - InventorySlots::kRestY});
    // Pale squares fill the cells after the last item: 7 items leave cells 7 to 24, and cell 7 is
    // column 2 of row 1. An empty inventory gets none, as the note takes their place. They belong
    // to the corner and not to the grid, whose children travel() counts as slots.
    for (int cell = static_cast<int>(Inventory::inventory.size()); cell > 0 && cell < kCellsInView; ++cell) {
        const Vec2 place = Vec2(cell % InventorySlots::kColumns, -(cell / InventorySlots::kColumns));
        corner.add("vacancy", AddY(place * InventorySlots::kPitch, InventorySlots::kRestY))
            .with<Sprite>("ui/rounded", Vec2{1.16f, 1.16f}, kInk.withAlpha(0.06f));
    }
    auto& grid = corner.add("grid", {0, InventorySlots::kRestY}).attach<InventorySlots>();
    // The grid's start and update use both references, so they are set as soon as it is made.
    grid.popup = popup;
    grid.gamepadButtonSelector = selector;

    // The mask hides the slots that are scrolled out of the well; these keep presses from them.
    for (const float side : {-1.f, 1.f}) {
        // Each shield is as tall as the well and lies one full height from its centre, so the two
        // meet its edges and leave it free. Their depth is in front of the grid but behind the
        // buttons and the card.
        window.add("shield", {AddY(kWellCentre, side * kWellSize.y), kShieldZ}).with<ClickArea>(kWellSize);
    }
    window.add("scrollMark", {kWellCentre.x + kWellSize.x / 2 + 0.2f, 0, kContentZ})
        .with<Sprite>("menus/scrollMark", ScrollMark::kTrack)
        .with<ScrollMark>(grid);
}

void addEmptyNote(Object& window) {
    Object& note = window.add("empty", {kWellCentre, kGridZ});
    note.add("bag", {0, 0.8f}).with<Sprite>("menus/emptyBag");
    addLabel(note, "text", {0, -1.5f}, Word::inventoryEmpty, bodyText({5.6f, 1.3f}, TextSize::kButton)).color =
        Palette::kFadedInk;
}

void buildScreen(Object& root, Ref<InventoryOpener> opener) {
    PopUp& screen = makePopUp(root, {.panel = {.size = {}}});
    Object& window = screen.window();
    addPanel(window, "panel", {0, kPanelY}, {kPanelSize, Word::inventory, Palette::kBlue});
    auto& selector = window.add("selector", {kWellCentre.x, kPanelSize.y / 2, kSelectorZ})
                         .with<Sprite>("ui/highlight", Vec2{1, 1})
                         .attach<GamepadButtonSelector>(/*forInventory=*/true);

    InventoryPopup& popup = addInventoryPopup(window, kPopupZ, selector);
    addPortrait(window, popup);
    addSkills(window);
    addGrid(window, popup, selector);
    if (Inventory::inventory.empty()) addEmptyNote(window);
    // Half the difference of the widths brings the pill's right edge level with the well's, at
    // 5.85.
    addCoinPill(window, {kWellCentre.x + (kWellSize.x - Counter::kSize.x) / 2, -4, kContentZ});

    // The panel is centred at kPanelY, so its top right corner is at 6.35, 4.3; the button's
    // middle is just inside, at 6, 4.1.
    const Vec2 corner = kPanelSize / 2 + Vec2{-0.35f, kPanelY - 0.2f};
    Object& close = addRoundButton(window, "close", {corner, kButtonZ}, "ui/close", ButtonColor::red);
    // Gets the root and not the window, so that closing removes the whole screen.
    close.with<ClickToCloseInventort>(root, opener).get<Button>().clicks = false;
    selector.addOption(close, {1.4f, 1.4f});
    // Escape closes it as it does any window with a close button, once no message stands in front.
    screen.escapeCloses = true;
    // Goes the same way as a press on the button, so the sound plays and the opener is told.
    screen.onClose = [closer = close.find<ClickToCloseInventort>()] { closer->onMouseUpAsButton(); };
}

}  // namespace

Object& openInventoryScreen(Ref<InventoryOpener> opener) {
    // Cleared again by ClickToCloseInventort::onDisable.
    Inventory::isShowing = true;
    return instantiate({"Inventory", [opener](Object& root) { buildScreen(root, opener); }}, Camera::main().object());
}

void ClickToShowInventory::onMouseDown() {
    // The flag stays set until CloseInventory, so further presses open no second screen.
    if (std::exchange(showing, true)) return;
    openInventoryScreen(Ref<ClickToShowInventory>(this));
    if (const Ref<OverworldLink> overworld = OverworldLink::find()) {
        overworld->hideSpeechBubble();
        i = kOverworldCountdownFrames;
    }
}

void ClickToShowInventory::update() {
    // The first test keeps the count from going below 0, so the message comes once, when the
    // countdown ends.
    if (i > 0 && --i == 0) Log::info("stopping");
}

// Has to clear showing, or onMouseDown would ignore every later press.
void ClickToShowInventory::CloseInventory() {
    showing = false;
    Time::timeScale = 1;
}

Object& addInventoryButton(Object& parent, Vec3 position) {
    return addRoundButton(parent, "inventory", position, "ui/bag").with<ClickToShowInventory>();
}

void ClickToCloseInventort::onMouseUpAsButton() {
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::pinwheel);
    // The opener is told last, since its CloseInventory expects the screen to be closed already.
    // With no opener that step is left out.
    inventory->setActive(false);
    inventory->destroy();
    if (opener) opener->CloseInventory();
}

void ClickToCloseInventort::onDisable() { Inventory::isShowing = false; }

}  // namespace mire
