/*
 * Drives the inventory screen, its item card, the prize pop-ups and the finds lying in the field
 * as a player would. Each test starts in a small field with a walker, the inventory button and one
 * find; items are granted directly, then clicks, drags, scrolls or pad input act on the screen.
 * Results are read from PlayerInfo, the inventory, the texts on show and the time scale. The
 * screen and the pop-ups pause the game through that scale and must give back the value they
 * found.
 */
#include <gmock/gmock.h>

#include "core/player_info.h"
#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/pointer.h"
#include "look/duck.h"
#include "menus/inventory/inventory_popup.h"
#include "menus/inventory/inventory_screen.h"
#include "menus/inventory/inventory_slots.h"
#include "menus/prizes/collectable_object.h"
#include "menus/prizes/prize_dialogues.h"
#include "shell/input/gamepad_detector.h"
#include "shell/overworld_link.h"
#include "shell/widgets/pop_up.h"
#include "shell/widgets/widgets.h"
#include "support/game_test.h"

namespace mire {
namespace {

using Inventory::Types;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Stands in for the overworld: it counts the requests to redraw and to close, notes the hidden
// bubble and ignores the rest, while its own object plays the duck.
class FakeOverworld : public Behaviour, public OverworldLink, public InventoryOpener {
public:
    int redraws = 0, closings = 0;
    bool bubbleHidden = false;

    Object& duckObject() const override { return object(); }
    Locations currentArea() const override { return Locations::MAIN_WORLD; }
    void stopDuck() override {}
    void hideSpeechBubble() override { bubbleHidden = true; }
    void redrawDuck() override { ++redraws; }
    void progressReplaced() override {}
    void CloseInventory() override { ++closings; }
};

class ItemsTest : public GameTest {
protected:
    ItemsTest() { loadField(); }

    void loadField() {
        load([this](Scene& field) {
            // Five units from the find, so that nothing is collected until a test moves the
            // walker.
            overworld = field.add("walker", {-5, 0}).attach<FakeOverworld>();
            addInventoryButton(hud(Anchor::topLeft), {1, -1});
            addCollectable(field.add("finds"), "rainHat", {0, 0, 3}, 3);
        });
    }
    static Inventory::Entry give(std::string_view word, int level = 1) {
        // The word must be a known key, as the result is used without a check.
        const Items::Key& key = *Items::findKey(word);
        return Inventory::grant(key.id, key.type, level);
    }
    static void giveFirst(std::size_t count) {
        // Goes in key order, so slot numbers are predictable. Granting an item again adds no
        // second slot, so a test may call this with growing counts.
        for (std::size_t index = 0; index < count; ++index) give(Items::keys()[index].word);
    }
    void openScreen() { run("click inventory\nwait 0.4"); }
    static InventorySlots& grid() { return *scene().find<InventorySlots>(); }
    void pushStick(Vec2 way) {
        player.tiltStick(way);
        step(2);
        player.tiltStick({});
        step(2);
    }

    Ref<FakeOverworld> overworld;
};

TEST_F(ItemsTest, TheScreenHoldsTheGameAndGivesBackTheTimeScaleThatItFound) {
    openScreen();
    EXPECT_TRUE(Inventory::isShowing && Time::paused() && overworld->bubbleHidden);
    EXPECT_THAT(texts(), Contains(Translator::GetTranslation(Word::inventoryEmpty)));
    run("click close");
    EXPECT_FALSE(Inventory::isShowing || Time::paused());

    Time::timeScale = 0;
    openInventoryScreen(overworld);
    run("wait 0.4\nclick close");
    // Only the second screen was handed this opener; the one opened by the button left the count
    // at 0.
    EXPECT_EQ(overworld->closings, 1);
    EXPECT_TRUE(Time::paused());

    Time::timeScale = 1;
    openScreen();
    // Changes the scene with the screen still open, which must clear the flag and the pause
    // without a click on close.
    loadField();
    EXPECT_FALSE(Inventory::isShowing || Time::paused()) << "after a change of scene";
}

TEST_F(ItemsTest, EscapeClosesAMessageInFrontFirstAndThenTheScreen) {
    openScreen();
    PopUp& message = addMessagePopUp("message", Word::okay, Word::okay);
    message.open();
    run("wait 0.2\nkey press Escape");
    EXPECT_FALSE(message.isOpen());
    EXPECT_TRUE(Inventory::isShowing);
    run("key press Escape");
    EXPECT_FALSE(Inventory::isShowing || Time::paused());
}

TEST_F(ItemsTest, ASlotEquipsAndOnlyTheCardUnequips) {
    const int hat = give("topHat")->itemId, weapon = give("mallet")->itemId;
    give("rope");
    openScreen();
    run("click slot1\nclick slot0\nclick slot0");
    EXPECT_EQ(PlayerInfo::hatId, hat);
    EXPECT_EQ(scene().find<InventoryPopup>()->duck->hatId, hat);
    // Two redraws for three clicks: the second click on slot0 finds the hat already worn and
    // changes nothing.
    EXPECT_EQ(overworld->redraws, 2);
    EXPECT_THAT(texts(), IsSupersetOf({"TOP HAT", "Unequip"}));

    run("click equip\nclick closeItem\nwait 0.3");
    EXPECT_EQ(PlayerInfo::hatId, 0);
    EXPECT_EQ(Inventory::currentlySelected, "");
    EXPECT_THAT(texts(), Not(Contains("TOP HAT")));

    run("click slot2");
    // The quest item cannot be equipped, so the mallet from the first click stays.
    EXPECT_EQ(PlayerInfo::weaponId, weapon);
    EXPECT_THAT(texts(), Contains("Quest item"));
    EXPECT_THAT(clickable(), Not(Contains("equip")));
    EXPECT_NEAR(scene().find<InventoryPopup>()->bg->size.y, 1.48f, 1e-4);
}

TEST_F(ItemsTest, UpgradesCostMoreEachLevelAndStopAtTheFifth) {
    const Inventory::Entry mallet = give("mallet", 3);
    PlayerInfo::coins = 69;
    openScreen();
    run("click slot0\nclick upgrade\nclick upgrade");
    EXPECT_EQ(mallet->level, 4);
    // Going from level 3 to 4 costs 30 and from 4 to 5 costs 40, so of 69 coins 39 remain and the
    // second click is refused.
    EXPECT_EQ(PlayerInfo::coins, 39);

    // Exactly the price must be enough.
    PlayerInfo::coins = 40;
    run("click upgrade");
    EXPECT_EQ(PlayerInfo::coins, 0);
    EXPECT_THAT(texts(), IsSupersetOf({"Level 5", "+9", "+36", "Fully upgraded"}));
    EXPECT_THAT(clickable(), Not(Contains("upgrade")));
}

TEST(InventoryStatTest, RowsListWhatAnItemGivesAtItsLevel) {
    using enum InventoryStat::Type;
    using testing::ElementsAre, testing::FieldsAre;
    Items::Weapon weapon;
    weapon.level = 3;
    weapon.element = Items::Element::water;
    weapon.baseDamage = 3;
    weapon.specialDamage = weapon.specialElementalDamage = 5;
    // Plain and elemental special damage share one row, marked with the element. The figures fit a
    // rise of a fifth per level above the first: at level 3, 3 * 1.4 = 4.2 shows as 4 and 10 * 1.4
    // as 14.
    EXPECT_THAT(statRowsOf(weapon), ElementsAre(FieldsAre(POWER, "+4", POWER), FieldsAre(SPECIAL, "+14", WATER)));

    Items::Armour armour;
    armour.level = 2;
    armour.baseProtection = 0.1f;
    armour.fireProtection = 0.3f;
    armour.waterProtection = -0.2f;
    // Level 2 adds five points to each protection, 10% to 15% and 30% to 35%. Water, still
    // negative after that, gets no row.
    EXPECT_THAT(statRowsOf(armour),
                ElementsAre(FieldsAre(PROTECTION, "15%", PROTECTION), FieldsAre(FIRE, "35%", FIRE)));
}

TEST_F(ItemsTest, TheGridScrollsOnlyAsFarAsItsRowsNeed) {
    // Five rows of five fit, so the 26th item starts a sixth row and the grid may travel by one
    // row, 1.3.
    for (const auto& [items, travel] : {std::pair{25, 0.f}, {26, 1.3f}}) {
        giveFirst(items);
        openScreen();
        player.scroll(-1);
        step(2);
        // One notch moves 0.25, or nothing where there is no travel.
        EXPECT_NEAR(grid().scrolled(), std::min(travel, 0.25f), 1e-4);
        player.scroll(-50);
        step(2);
        EXPECT_NEAR(grid().scrolled(), travel, 1e-4);
        run("click close");
    }
}

TEST_F(ItemsTest, DraggingReachesTheLastOfAllItemsAtAnyZoomAndHiddenSlotsTakeNoPress) {
    Camera::main().orthographicSize = 8.5f;
    giveFirst(Items::keys().size());
    openScreen();
    const Object& last = grid().object().child(static_cast<int>(Items::keys().size()) - 1);
    // Child 30 begins the seventh row, below the visible part, so no pixel may reach it.
    EXPECT_FALSE(Pointer::pixelOver(grid().object().child(30)));
    // One drag covers 0.8 of the screen height, and three are enough to run into the end of the
    // grid.
    for (int drag = 0; drag < 3; ++drag) run("pointer down 0.2 0.1\npointer move 0.2 0.9\npointer up 0.2 0.9");

    EXPECT_FLOAT_EQ(grid().scrolled(), grid().travel());
    run("click " + last.name);
    EXPECT_EQ(Inventory::currentlySelected, Inventory::inventory.back()->name);
}

TEST_F(ItemsTest, TheCardStaysOnThePanelWhereverItsSlotGoes) {
    const auto area = [](const Object& object) {
        // The area in world units, so the scale of the parents is taken in.
        return Rect::around(object.position().xy(), object.get<ClickArea>().size() * object.worldScale().xy());
    };
    const auto cardIsOnThePanel = [&] {
        // Looked up afresh on each call, because the card moves as the grid scrolls.
        const InventoryPopup& popup = *scene().find<InventoryPopup>();
        const Rect panel = area(popup.object().parent()->child("panel")), card = area(popup.bg->object());
        return panel.contains(card.min) && panel.contains(card.max);
    };
    const auto drag = [this](float toY) {
        for (int drag = 0; drag < 3; ++drag)
            run(fmt::format("pointer down 0.6 0.5\npointer move 0.6 {0}\npointer up 0.6 {0}", toY));
    };
    giveFirst(40);
    openScreen();
    for (const auto& [slot, lastRow] : {std::pair{"slot2", false}, {"slot4", false}, {"slot39", true}}) {
        // The last row has to be brought into view before its slot can be clicked.
        if (lastRow) drag(0.9f);
        run(fmt::format("click {}", slot));
        EXPECT_TRUE(cardIsOnThePanel()) << slot;
        // Ends with the drag back to the top, which the click on the next slot relies on.
        for (const float toY : {0.9f, 0.1f}) {
            drag(toY);
            EXPECT_TRUE(cardIsOnThePanel()) << slot << " after a drag to " << toY;
        }
    }
}

TEST_F(ItemsTest, AGamepadScrollsToAnItemAndEquipsIt) {
    GamepadDetector::gamepadMode = true;
    giveFirst(40);
    openScreen();
    for (int row = 0; row < 7; ++row) pushStick({0, -1});
    // The seventh push reaches the seventh row; with five rows in view, two must have scrolled
    // away.
    EXPECT_NEAR(grid().scrolled(), 2 * InventorySlots::kPitch, 1e-4);
    player.tap(PadButton::a);
    step(4);
    // Seventh row, third column: 6 * 5 + 2 = 32.
    EXPECT_TRUE(isEquipped(*Inventory::inventory[32]));
    EXPECT_THAT(clickable(), Contains("equip"));
}

TEST_F(ItemsTest, APrizeHoldsTheGameUntilAWholeClickOnItsButton) {
    announceItem(14, Types::HAT, 0);
    wait(0.5f);
    EXPECT_THAT(texts(), IsSupersetOf({"Mallard Hat and Costume", "Quest item"}));
    const Vec2 button = Player::over(scene().findNamed("okay")->position().xy());
    // The press begins off the button and is released on it, which is no click. The pad's A must
    // not close the message here either.
    player.press(Player::inView(0.5f, 0.5f));
    step(2);
    player.moveTo(button);
    player.release();
    player.tap(PadButton::a);
    step(4);
    EXPECT_TRUE(Time::paused() && PopUp::anyOpen());
    run("click okay");
    EXPECT_FALSE(Time::paused() || PopUp::anyOpen());

    Time::timeScale = 0;
    announceSkill(12);
    GamepadDetector::gamepadMode = true;
    player.tap(PadButton::y);
    step(4);
    EXPECT_FALSE(PopUp::anyOpen());
    EXPECT_TRUE(Time::paused()) << "it found the game paused";
}

TEST_F(ItemsTest, AFindIsCollectedOnceFromLessThanAUnitAway) {
    // Exactly one unit away is still too far, while 0.99 is near enough. The find's depth of 3
    // does not count towards the distance.
    overworld->object().setPosition({1, 0});
    step(2);
    EXPECT_TRUE(Inventory::inventory.empty());
    overworld->object().setPosition({0.99f, 0});
    wait(0.5f);
    // The walker stays within reach for many steps, yet only one entry is added.
    ASSERT_EQ(Inventory::inventory.size(), 1);
    EXPECT_EQ(Inventory::inventory[0]->level, 3);
    EXPECT_THAT(texts(), Contains("Level 3"));
    // Checked in two pieces, so that the name between them is left open.
    EXPECT_TRUE(Log::contains(R"({"itemId":12,"type":2,"name":")") && Log::contains(R"(,"level":3})"));

    loadField();
    // The field adds the find again, but an item already owned must not lie there a second time.
    EXPECT_FALSE(scene().find<CollectableObject>());
}

}  // namespace
}  // namespace mire
