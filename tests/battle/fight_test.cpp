/*
 * Plays fights frame by frame with simulated taps and checks how they run: weapons on either side,
 * the timing circle, cooldowns, dazes, the card before the fight and the choice of arena. Levels
 * and gear are set before the battle scene opens; after that the tests read and change the live
 * BattleControl and its two ducks. A duck's enemyHp and enemyDead describe its opponent, so the
 * player has won when the player's own duck has enemyDead. Tests that need several attacks first
 * raise enemyHp on both ducks, so that neither falls early.
 */
#include "battle/battle_test.h"
#include "battle/scenes/arena.h"
#include "battle/screens/timing_circle.h"
#include "battle/weapons/extra_animation.h"
#include "engine/animation/detail/clip.h"
#include "shell/sfx.h"

namespace mire {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kPlayer = BattleControl::player, kEnemy = BattleControl::enemy;

/// Keeps its duck on its feet, and the other one too until the duck has made both kinds of attack.
class Referee : public Behaviour {
public:
    // Hit points are topped up to this after every frame, so the shortfall is the damage of that
    // frame alone. A float near 1e5 has steps of 1/128, fine enough for the blows counted here.
    static constexpr float kPlenty = 1e5f;

    /// The damage done by each kind.
    float normal = 0, special = 0;
    bool sawSpecial = false;

    void start() override { object().get<BattleDuck>().enemyHp = kPlenty; }

    // Runs after the frame's updates, so damage dealt in them is seen before the refill wipes it
    // out.
    void lateUpdate() override {
        BattleDuck& duck = object().get<BattleDuck>();
        // The opponent's enemyHp is this duck's own health. It is refilled even after the referee
        // is satisfied, so the duck under test cannot lose.
        duck.enemy->enemyHp = kPlenty;
        if (satisfied_) return;
        (duck.special ? special : normal) += kPlenty - duck.enemyHp;
        // Noted apart from the damage, because a special may do none. A duck that is not ready to
        // attack is in the middle of one.
        sawSpecial = sawSpecial || (duck.special && !duck.readyToAttack);
        // Weapon 0 has no special to wait for. Waiting for readyToAttack lets the current attack
        // finish before the opponent is made weak.
        satisfied_ = normal > 0 && (sawSpecial || duck.weaponId == 0) && duck.readyToAttack;
        // Once satisfied, the opponent keeps 3 hit points and is no longer refilled, so the
        // following blows bring the knock-out.
        duck.enemyHp = satisfied_ ? 3 : kPlenty;
    }

private:
    bool satisfied_ = false;
};

class WeaponTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(WeaponTest, FightsToAKnockOutOnEitherSide) {
    constexpr int kBubble = 15;
    const int weaponId = GetParam();
    for (const int side : {kPlayer, kEnemy}) {
        SCOPED_TRACE(side);
        setPlayer(60, side == kPlayer ? weaponId : kMallet);
        setOpponent(60, side == kEnemy ? weaponId : kMallet);
        startFight();
        // The referee sits on the duck whose weapon is tested; the other side has the mallet. The
        // reference is read after the fight, so the duck must still exist then.
        const Referee& referee = duck(side).object().attach<Referee>();
        runBot(90);

        EXPECT_TRUE(ended());
        EXPECT_TRUE(duck(side).enemyDead);
        EXPECT_GT(referee.normal, 0);
        EXPECT_EQ(referee.sawSpecial, weaponId > 0);
        // The bubble's special only dazes.
        EXPECT_EQ(referee.special > 0, weaponId > 0 && weaponId != kBubble);
    }
}
// Range leaves out its end, so the weapons run from 0, which is no weapon, to 25.
INSTANTIATE_TEST_SUITE_P(Every, WeaponTest, testing::Range(0, 26));

/// A swung special may move and sound as its weapon likes, but it lands and ends when the plain swing does.
TEST_P(WeaponTest, ASwungSpecialKeepsTheTimingOfTheSwing) {
    const auto named = [](std::string_view name) {
        const Clips& clips = loadClips("battle");
        const auto found =
            std::ranges::find(clips, name, [](const auto& clip) { return std::string_view(clip->name); });
        // Null tells the caller that no clip has the name; the callers assert on it before using
        // the clip.
        return found == clips.end() ? nullptr : *found;
    };
    const auto timesOf = [](const Clip& clip, std::string_view event) {
        std::vector<double> times;
        for (const Clip::Event& each : clip.events)
            if (each.name == event) times.push_back(each.time);
        return times;
    };
    const int weaponId = GetParam();
    if (weaponId == 0) return;
    const auto special = named("attk_" + weaponOrWings(weaponId)->animationName + "_special");
    ASSERT_TRUE(special) << "every weapon's special has a clip of its own";
    // A clip with a Shoot event is not swung, so the timing of the plain swing does not bind it.
    if (!timesOf(*special, "Shoot").empty()) return;

    const auto swing = named("attk_melee_normal");
    ASSERT_TRUE(swing);
    EXPECT_EQ(special->length, swing->length);
    EXPECT_EQ(timesOf(*special, "Hit"), timesOf(*swing, "Hit"));
    EXPECT_EQ(timesOf(*special, "AnimationOver"), timesOf(*swing, "AnimationOver"));
    for (const Clip::Event& each : special->events) {
        if (each.name == "Hit" || each.name == "PlaySoundEffect") {
            // The event's text is the name of a sound, and a misspelt one would otherwise come to
            // light only when the clip plays.
            EXPECT_NO_THROW(SFX::named(each.text)) << each.text;
        }
    }
}

class FightTest : public BattleTest {
protected:
    // Both sides start even, at level 50 with the mallet. A test that wants something else
    // overrides it before startFight.
    FightTest() {
        setPlayer(50, kMallet);
        setOpponent(50, kMallet);
    }

    static TimingCircle& circle() { return *control().spUI; }

    /// Runs on to the next circle and taps once the ring is that small. True if a special follows.
    bool tapAt(float ringSize) {
        EXPECT_TRUE(waitUntil([] { return circle().isOpen(); }, 30));
        // The open circle stops game time but its ring goes on shrinking, so the wait below still
        // gets anywhere.
        EXPECT_EQ(Time::timeScale, 0);
        waitUntil([&] { return circle().ringSize() <= ringSize; }, 3);
        clickAt({0, 0});
        // Read straight after the tap, before time runs on and the verdict can leave the screen.
        said = texts();
        // The special flag is read only once the attack has begun, when the tap's result has taken
        // effect.
        EXPECT_TRUE(waitUntil([] { return !duck(kPlayer).readyToAttack; }, 3));
        EXPECT_EQ(Time::timeScale, 1);
        return duck(kPlayer).special;
    }

    std::vector<std::string> said;
};

TEST_F(FightTest, OnlyATapOnTheTargetBringsASpecial) {
    startFight();
    duck(kPlayer).enemyHp = duck(kEnemy).enemyHp = 1e5f;
    EXPECT_NEAR(control().fullCooldown(kPlayer), 8.75f, 0.001);

    // The ring shrinks from large to small: at 1 the tap is early, at 0.68 the target has been
    // passed, and 0.89 lies on it.
    EXPECT_FALSE(tapAt(1));
    EXPECT_THAT(said, Contains("Too early!"));
    EXPECT_FALSE(tapAt(0.68f));
    EXPECT_THAT(said, Contains("Missed!"));
    EXPECT_TRUE(tapAt(0.89f));
    EXPECT_THAT(said, Contains("Special unleashed!"));
    // A special starts the cooldown afresh from 8.75, so just after the attack begins more than 8
    // must be left.
    EXPECT_GT(control().cooldown[kPlayer], 8);
}

TEST_F(FightTest, ACooldownOfNothingNeitherHangsNorShowsNonsense) {
    Levels::specialXP = 60000;
    Battle::enemySpecialXP = 40000.f / 3;
    startFight();
    // Both sides have the label, hence two. With a full cooldown of nothing, a plain division for
    // the percentage would have no meaningful result.
    EXPECT_THAT(texts(), Contains("Special\n0%").Times(2));
    // No bot taps here, so the fight has to reach its end unaided.
    EXPECT_TRUE(waitUntil(ended, 90));
}

TEST_F(FightTest, AnOpponentWithNoHitPointsFallsToTheFirstBlow) {
    Battle::enemyHealthXP = -500;
    startFight();
    wait(1);
    EXPECT_THAT(texts(), Contains("0/0"));
    EXPECT_TRUE(waitUntil(ended, 6));
    EXPECT_TRUE(duck(kPlayer).enemyDead);
}

TEST_F(FightTest, ADazeStopsTheAttackTimerButNotTheCooldown) {
    // Without a weapon the player has no special whose circle could stop time during the measured
    // waits.
    PlayerInfo::weaponId = 0;
    startFight();
    runBot(5.5f);
    // The timer must still be above zero, or a halted timer could not be told from one that has
    // run out.
    ASSERT_TRUE(waitUntil([] { return duck(kEnemy).readyToAttack && control().attackspeed[kEnemy] > 0; }, 3));
    duck(kPlayer).Daze(5);
    const float timer = control().attackspeed[kEnemy];
    // Just short of the daze's 5, so the enemy is still held when the timer is compared.
    wait(4.9f);
    EXPECT_EQ(control().attackspeed[kEnemy], timer);
    EXPECT_EQ(control().cooldown[kEnemy], 0);
    EXPECT_TRUE(duck(kEnemy).avatar->eyeHurt->activeSelf());
    EXPECT_TRUE(waitUntil([] { return !duck(kEnemy).readyToAttack; }, 4));
    // The cooldown ran out during the daze, so the first attack after it is already a special.
    EXPECT_TRUE(duck(kEnemy).special);
    EXPECT_FALSE(control().stars[kEnemy]->activeSelf());
}

TEST_F(FightTest, ADazedDuckAttacksBeforeItCanBeDazedAgain) {
    // The circle, which stops time, first opens almost five seconds into the fight.
    Levels::specialXP = 0;
    startFight();
    duck(kPlayer).enemyHp = duck(kEnemy).enemyHp = 1e5f;
    ASSERT_TRUE(waitUntil([] { return duck(kEnemy).readyToAttack && control().attackspeed[kEnemy] > 0; }, 5));
    duck(kPlayer).Daze(5);
    wait(1);
    duck(kPlayer).Daze(5);
    // After 1 of the 5 has passed about 4 is left. A daze that took hold again would put it back
    // to 5, above the limit.
    EXPECT_LT(control().daze[kEnemy], 4.5f) << "a second daze before its attack held it still again";
    ASSERT_TRUE(waitUntil([] { return !duck(kEnemy).readyToAttack; }, 15));
    duck(kPlayer).Daze(5);
    // The attack in between lifts the ban, so this daze counts in full; no frame has passed yet to
    // shorten it.
    EXPECT_EQ(control().daze[kEnemy], 5);
}

TEST_F(FightTest, ThePotionsDrinkerComesBackFromItsEvolvedForm) {
    constexpr int kPotion = 5;
    setPlayer(100, kPotion);
    startFight();
    duck(kPlayer).enemyHp = duck(kEnemy).enemyHp = 1e5f;
    const float before = duck(kPlayer).enemyHp;
    ASSERT_TRUE(tapAt(0.8f));
    ASSERT_TRUE(waitUntil([] { return duck(kPlayer).hidden; }, 3));
    // Ref turns false once its object is destroyed, so keeping it across the wait lets the test
    // see that the form is gone.
    const Ref<EvoDuck> shot = scene().find<EvoDuck>();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->object().findInChildren<EvolvedDuck>());
    EXPECT_TRUE(waitUntil([] { return !duck(kPlayer).hidden && duck(kPlayer).readyToAttack; }, 3));
    EXPECT_LT(duck(kPlayer).enemyHp, before) << "the form landed no blow";
    EXPECT_FALSE(duck(kPlayer).special);
    EXPECT_FALSE(shot) << "the form outlived its end";
    EXPECT_FALSE(scene().find<EvolvedDuck>());
}

/// A special's impact goes once its sparks and dust have, so that a long fight leaves nothing behind.
TEST_F(FightTest, ASpecialsImpactIsGoneOnceItsPiecesAre) {
    constexpr int kEarthquakeGenerator = 10;
    for (const int weaponId : {kMallet, kEarthquakeGenerator}) {
        SCOPED_TRACE(weaponId);
        setPlayer(100, weaponId);
        startFight();
        duck(kPlayer).enemyHp = duck(kEnemy).enemyHp = 1e5f;
        // The second round shows that a new impact appears and goes after the first has been
        // cleared away.
        for (int special = 0; special < 2; ++special) {
            ASSERT_TRUE(tapAt(0.8f));
            ASSERT_TRUE(waitUntil([] { return bool(scene().findNamed("special impact(Clone)")); }, 3));
            EXPECT_TRUE(waitUntil([] { return !scene().findNamed("special impact(Clone)"); }, 3))
                << "an impact outlived its pieces";
        }
    }
}

TEST_F(FightTest, TheCardShowsTheOpponentsGearAndFightsWithWhatWasChosen) {
    Battle::setOpponent(RunStarter::GetBattle({.look = {.hatId = 7}, .weaponId = 6, .weaponLevel = 2, .hatLevel = 2}));
    PlayerInfo::weaponId = 0;
    open("Battle");
    wait(1.5f);
    // The percentages are those of hat 7 at level 2, half of level 3's extra 0.1: normal 0.1 +
    // 0.05 = 15%, earth 0.2 + 0.05 = 25%, fire -0.1 + 0.05 = -5%.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"+7", "+12", "15%", "25%", "-5%"}));

    click("changeEquipment");
    wait(0.6f);
    EXPECT_THAT(clickable(), Not(Contains("fight")));
    click("slot0");
    wait(0.6f);
    click("closeItem");
    wait(0.6f);
    click("close");
    wait(0.6f);
    // Closing the inventory must not set time going, because the card is still waiting for its
    // button.
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(Inventory::isShowing);

    click("fight");
    EXPECT_EQ(Time::timeScale, 1);
    // The battle was opened with weapon 0, so the duck has to take up the weapon chosen
    // afterwards.
    EXPECT_EQ(duck(kPlayer).weaponId, kMallet);
}

TEST_F(FightTest, TheArenaFollowsThePlace) {
    using enum Locations;
    // The rows set the signals against each other: a tournament overrides cave and underground, an
    // underground city is a mine even with the cave flag set, and an underground desert is a cave
    // without it.
    const struct {
        Worlds world;
        Locations location;
        bool cave, tournament;
        Arena arena;
    } cases[] = {{Worlds::SWAMP, MAIN_WORLD, false, false, Arena::swamp},
                 {Worlds::FOREST, MAIN_WORLD, true, false, Arena::cave},
                 {Worlds::DESERT, UNDERGROUND_DESERT, false, false, Arena::cave},
                 {Worlds::CITY, UNDERGROUND_CITY, true, false, Arena::mine},
                 {Worlds::FOREST, MAIN_WORLD, true, true, Arena::tournament},
                 {Worlds::CITY, UNDERGROUND_CITY, false, true, Arena::cityTournament}};
    for (const auto& [world, location, cave, tournament, arena] : cases) {
        OverworldGlobals::currentWorld = world;
        OverworldGlobals::currentLocation = location;
        OverworldGlobals::cave = cave;
        Battle::tournament = tournament;
        EXPECT_EQ(currentArena(), arena);
    }
    // Each can be built from the assets.
    for (int arena = 0; arena <= static_cast<int>(Arena::cityTournament); ++arena) {
        // The loop counts up to cityTournament, so an arena declared after that one would not be
        // built here.
        load([arena](Scene& scene) { addArena(scene, static_cast<Arena>(arena)); });
    }
}

}  // namespace
}  // namespace mire
