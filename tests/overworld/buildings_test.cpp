// The shop, the salon and the prize wheel, played by pointer.
#include <gmock/gmock.h>

#include "core/inventory.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/scene.h"
#include "overworld/buildings/shop_info_bubble.h"
#include "overworld/buildings/wonder_wheel.h"
#include "overworld/buildings/wonder_wheel_guy.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/cast.h"
#include "shell/epoch.h"
#include "shell/transition.h"
#include "support/game_test.h"
#include "text/translator.h"

namespace mire {
namespace {

using Inventory::Types;

// Opens real scenes by name and plays them through the pointer, with coins, XP and the inventory
// as the measure of what happened.
struct BuildingsTest : GameTest {
    // Summed over all the skills, since the wheel test cannot tell beforehand which of them a
    // prize of XP goes to.
    static float allXP() {
        float sum = 0;
        for (const Levels::Skills skill : Levels::kSkills) sum += Levels::GetXP(skill);
        return sum;
    }
};

// The balances give the prices: 100 to 70 is 30 for the mallet, and 70 to 30 is 40 for the trowel.
TEST_F(BuildingsTest, APurchaseChargesOnceAndTheItemIsOwned) {
    PlayerInfo::coins = 100;
    open("Shop");
    wait(1);
    click("mallet");
    wait(0.5f);
    click("buy");
    wait(0.2f);
    EXPECT_EQ(PlayerInfo::coins, 70);
    EXPECT_TRUE(Inventory::ContainsInventoryItem(1, Types::WEAPON));
    // The buy button may be gone by now, so it is pressed a second time only if it can still be
    // clicked. Either way the balance must stay at 70.
    if (std::ranges::count(clickable(), "buy")) click("buy");
    wait(1);
    EXPECT_EQ(PlayerInfo::coins, 70) << "an owned item is never charged again";

    EXPECT_THAT(texts(), testing::Contains(Translator::GetTranslation(Word::itemPurchased))) << "the first one's hint";
    // The hint of the first purchase has to be closed before the shelf is used again. The trowel
    // then goes through without another one, which the unpaused clock shows.
    click("okay");
    click("trowel");
    wait(0.5f);
    click("buy");
    wait(1);
    EXPECT_EQ(PlayerInfo::coins, 30);
    EXPECT_FALSE(Time::paused()) << "only the first purchase has a hint";
}

TEST_F(BuildingsTest, TheSalonChargesAsItOpensTheDesigner) {
    PlayerInfo::coins = 100;
    open("Salon");
    wait(1);
    click("pay");
    // The fee of 10 is checked once the designer is open, so it has to be taken on the way there
    // and not when the duck is finished.
    EXPECT_TRUE(until("DuckDesigner"));
    EXPECT_EQ(PlayerInfo::coins, 90);
}

TEST_F(BuildingsTest, AFlickSpinsTheWheelAndItPays) {
    PlayerInfo::coins = 0;
    open("WonderWheel");
    wait(1);
    // Both baselines are read after the scene has settled and before the flick, so that a
    // difference at the end can come from the spin alone.
    const float xp = allXP();
    const std::size_t owned = Inventory::inventory.size();
    // The flick is spread over steps so that the wheel sees the pointer travel. The last move and
    // the release share one step, so the pointer lets go while it is still moving and not after a
    // rest.
    player.press(Player::inView(0.62f, 0.75f));
    step();
    player.moveTo(Player::inView(0.66f, 0.6f));
    step();
    player.moveTo(Player::inView(0.66f, 0.35f));
    player.release();
    step();
    WonderWheel& wheel = *scene().find<WonderWheel>();
    EXPECT_TRUE(waitUntil([&] { return wheel.span; }, 60));
    wait(3);
    // The spin is left to chance, and a prize may be coins, XP or an item, so a gain in one of the
    // three is enough.
    EXPECT_TRUE(PlayerInfo::coins > 0 || allXP() > xp || Inventory::inventory.size() > owned);
}

TEST_F(BuildingsTest, TheWheelsCoinsAreCountedInThePlayersLanguage) {
    Translator::language = Translator::Language::german;
    PlayerInfo::coins = 0;
    open("WonderWheel");
    wait(1);
    WonderWheel& wheel = *scene().find<WonderWheel>();
    // The coin prize is looked up by its type and won by its index, which keeps the luck of a spin
    // out of a test about wording. The assertion below has to come before the iterator is read.
    const auto coins = std::ranges::find(wheel.prizes, WonderWheel::PrizeTypes::COINS, &WonderWheel::Prize::type);
    ASSERT_NE(coins, wheel.prizes.end());
    wheel.WinPrize(static_cast<int>(coins - wheel.prizes.begin()));
    EXPECT_EQ(PlayerInfo::coins, coins->coinValue);
    EXPECT_THAT(texts(), testing::Contains(std::to_string(coins->coinValue) + " Münzen"));
}

TEST_F(BuildingsTest, TheWheelsHostKeepsAwayFromASpotForFiftyThousandSecondsAfterAVisit) {
    constexpr int kNow = 1'000'000'000, kOpenSpot = 4;
    // Shifts the start of the clock so that start plus unscaled time comes to kNow. The visits
    // below are stamped relative to the same figure.
    Time::frame.utcAtStart = kNow - Time::unscaledTime();
    progressOf(NpcId::kBuilder) = 1;
    // Rewrites the whole list of visits, giving one age to the open spot and another to the rest.
    const auto visitEach = [](int spotAgo, int othersAgo) {
        WonderWheelGuy::locations.clear();
        for (int id = 0; id < std::ssize(WonderWheelGuy::kSpots); ++id) {
            const Vec2 spot = WonderWheelGuy::kSpots[id];
            WonderWheelGuy::locations.emplace_back(id, spot.x, spot.y, kNow - (id == kOpenSpot ? spotAgo : othersAgo));
        }
    };

    // The open spot was visited exactly 50,000 seconds ago, at 999,950,000, and the others 49,970
    // seconds ago. The limit itself therefore counts as open, and the 30 seconds to spare keep the
    // others shut while the test runs.
    visitEach(WonderWheelGuy::kClosedSeconds, WonderWheelGuy::kClosedSeconds - 30);
    open("Overworld");
    Ref<Object> host = scene().findNamed("wheelHost");
    EXPECT_TRUE(host->activeSelf());
    EXPECT_LT(distance(host->position().xy(), WonderWheelGuy::kSpots[kOpenSpot]), 0.01f);
    open("WonderWheel");
    EXPECT_NEAR(WonderWheelGuy::GetLocation(kOpenSpot)->timeLastThere, Epoch::Current(), 1) << "the visit closes it";

    visitEach(WonderWheelGuy::kClosedSeconds - 30, WonderWheelGuy::kClosedSeconds - 30);
    open("Overworld");
    host = scene().findNamed("wheelHost");
    // A host that is missing and one that is switched off both pass, and the null check comes
    // first.
    EXPECT_FALSE(host && host->activeSelf()) << "every spot is closed";
}

TEST_F(BuildingsTest, ADoorOpensItsBuildingAndTheDuckComesOutBelowIt) {
    OverworldGlobals::duckPosition = OverworldGlobals::kStartPosition;
    open("Overworld");
    wait(1);
    const Vec2 door = scene().findNamed("FarmShopDoor")->position().xy();
    DuckMovement& duck = *CameraLinks::get().duck;
    // The door takes the duck somewhere between 0.64 and 0.62 below its centre, so these two spots
    // pin its lower edge to within 0.02.
    duck.placeAt(door - Vec2{0, 0.64f});
    step(2);
    EXPECT_FALSE(Transition::currentlyTransitioning) << "a row below the door";

    const Vec2 inside = door - Vec2{0, 0.62f};
    duck.placeAt(inside);
    step();
    EXPECT_TRUE(Transition::currentlyTransitioning);
    EXPECT_TRUE(OverworldGlobals::justExitedABuilding);
    EXPECT_EQ(Levels::powerXP, 1) << "a duck that has found a door counts as trained";
    ASSERT_TRUE(until("Shop"));

    click("back");
    ASSERT_TRUE(until("Overworld"));
    // The duck comes back 0.64 below the spot where it went in, which is 1.26 below the door. That
    // is clear of the edge tested above, so it does not walk straight in again.
    EXPECT_LT(distance(CameraLinks::get().duck->position(), inside - Vec2{0, 0.64f}), 0.01f);
    EXPECT_FALSE(OverworldGlobals::justExitedABuilding);
}

// 0.125 is 12.5 percent and goes down to 12, while 0.255 is 25.5 and goes up to 26: the even
// neighbour each time. A negative fraction keeps its sign.
TEST(ShopInfoBubble, AProtectionIsAWholePercentWithHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{0.25f, "25%"},  {0.125f, "12%"}, {0.255f, "26%"},
                                                   {-0.05f, "-5%"}, {-0.1f, "-10%"}, {0, "0%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(ShopInfoBubble::Percentage(fraction), text) << fraction;
}

}  // namespace
}  // namespace mire
