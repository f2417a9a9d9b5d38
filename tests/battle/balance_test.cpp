// How the tournaments are balanced: a duck trained to its world's cap, in the best that the world's shop sells, usually
// wins there, and one that stopped at the previous world's cap usually falls in the final. Measured over many seeded
// fights, with the battle bot tapping the circle.
#include <fmt/format.h>

#include "battle/battle_test.h"
#include "engine/random.h"
#include "overworld/buildings/shop_stock.h"

namespace mire {
namespace {

using Inventory::Types;

/// Where training stops in each world: the Farm's 20 levels to the Swamp's 100. The City trains no further.
constexpr std::array kCapLevels{20, 40, 60, 80, 100, 100};

/// What one world's shop sells: every weapon to choose from, and the dearest hat and costume.
struct Shop {
    std::vector<int> weapons;
    int hat = 0, costume = 0;
};

Shop shopOf(Worlds world) {
    Shop shop;
    int hatCost = -1, costumeCost = -1;
    for (const auto& shelf : shopStock().at(static_cast<int>(world)).shelves) {
        for (const Items::Key& key : shelf) {
            if (key.type == Types::WEAPON) {
                shop.weapons.push_back(key.id);
                continue;
            }
            const int cost = Items::getArmour(key.id, key.type)->cost;
            int& best = key.type == Types::HAT ? hatCost : costumeCost;
            if (cost > best) (key.type == Types::HAT ? shop.hat : shop.costume) = key.id, best = cost;
        }
    }
    return shop;
}

struct Record {
    int fights = 0, wins = 0;
    float seconds = 0, shortest = 1e9f, longest = 0;

    float rate() const { return fights ? static_cast<float>(wins) / fights : 0; }
};

class BalanceTest : public BattleTest {
protected:
    static constexpr int kSeeds = 12;

    /// One fight; adds to `record`.
    void fight(const Battle::BattleDetails& opponent, Record& record) {
        Battle::setOpponent(opponent);
        startFight();
        const double began = Time::unscaledTime();
        runBot(300);
        const auto seconds = static_cast<float>(Time::unscaledTime() - began);
        EXPECT_TRUE(ended());
        ++record.fights;
        record.wins += duck(BattleControl::player).enemyDead ? 1 : 0;
        record.seconds += seconds;
        record.shortest = std::min(record.shortest, seconds);
        record.longest = std::max(record.longest, seconds);
    }

    /// `kSeeds` fights of a duck of that level and gear.
    Record fights(const Battle::BattleDetails& opponent, int level, int weapon, int hat, int costume) {
        Record record;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Random::seed(seed);
            setPlayer(level, weapon);
            for (const auto& [id, type, worn] : {std::tuple(hat, Types::HAT, &PlayerInfo::hatId),
                                                 std::tuple(costume, Types::COSTUME, &PlayerInfo::costumeId)}) {
                if (id) Inventory::grant(id, type);
                *worn = id;
            }
            fight(opponent, record);
        }
        return record;
    }

    struct Round {
        Record record;
        int weapon = 0;
    };

    /// Each entrant of the world's tournament, fought by a duck of that level in the shop's hat and costume, with
    /// whichever of the shop's weapons serves it best against that entrant, as the card lets it choose.
    std::vector<Round> measure(Worlds world, int level, const Shop& shop) {
        OverworldGlobals::currentWorld = world;
        Battle::tournament = true;
        std::vector<Round> rounds;
        for (const TournamentBattle& entrant : allTournaments().at(static_cast<int>(world) - 1).battles) {
            const Battle::BattleDetails opponent = RunStarter::GetBattle(entrant);
            Round best{.record = {.seconds = 1e9f}};
            for (const int weapon : shop.weapons) {
                const Record record = fights(opponent, level, weapon, shop.hat, shop.costume);
                const bool better =
                    record.wins > best.record.wins ||
                    (record.wins == best.record.wins && (record.seconds < best.record.seconds) == (record.wins > 0));
                if (better || best.record.fights == 0) best = {record, weapon};
            }
            rounds.push_back(best);
        }
        return rounds;
    }

    static float wholeRun(const std::vector<Round>& rounds) {
        float rate = 1;
        for (const Round& round : rounds) rate *= round.record.rate();
        return rate;
    }

    static void report(Worlds world, const char* who, int level, const std::vector<Round>& rounds) {
        std::string line = fmt::format("world {} {} (level {}):", static_cast<int>(world), who, level);
        for (const auto& [record, weapon] : rounds) {
            line += fmt::format("  {} {:3.0f}% in {:4.1f} s ({:.0f}-{:.0f})", Items::getWeapon(weapon)->animationName,
                                100 * record.rate(), record.seconds / record.fights, record.shortest, record.longest);
        }
        fmt::print("{}  whole run {:3.0f}%\n", line, 100 * wholeRun(rounds));
    }
};

class EachTournament : public BalanceTest, public testing::WithParamInterface<int> {};

TEST_P(EachTournament, IsWonAtTheCapAndLostAtThePreviousOne) {
    const auto world = static_cast<Worlds>(GetParam());
    const auto previous = static_cast<Worlds>(GetParam() - 1);
    const int cap = kCapLevels[GetParam()], previousCap = kCapLevels[GetParam() - 1];

    const std::vector<Round> trained = measure(world, cap, shopOf(world));
    report(world, "at its cap", cap, trained);
    const std::vector<Round> behind = measure(world, previousCap, shopOf(previous));
    report(world, "a world behind", previousCap, behind);

    EXPECT_GE(wholeRun(trained), 0.5f) << "a duck at the cap should usually take the cup";
    EXPECT_LE(behind.back().record.rate(), 0.35f) << "a duck a world behind should usually lose the final";
}
INSTANTIATE_TEST_SUITE_P(Worlds, EachTournament, testing::Range(1, 6));

/// Against its own twin: each final's entrant, with the player at its level and in its gear. The time counts from the
/// card's button, 3.5 s of opening included, to the knock-out.
TEST_F(BalanceTest, AnEvenFightLastsHalfAMinuteOrSo) {
    constexpr float kShortest = 15, kLongest = 60;
    Battle::tournament = true;
    for (const Tournament& tournament : allTournaments()) {
        OverworldGlobals::currentWorld = tournament.world;
        const TournamentBattle& entrant = tournament.battles.back();
        const Battle::BattleDetails twin = RunStarter::GetBattle(entrant);
        const auto level = static_cast<int>(entrant.averageLevel);
        const Record record = fights(twin, level, entrant.weaponId, entrant.look.hatId, entrant.look.costumeId);
        const float seconds = record.seconds / record.fights;
        fmt::print("world {} level {} {}: player wins {:3.0f}% in {:4.1f} s ({:.0f}-{:.0f})\n",
                   static_cast<int>(tournament.world), level, Items::getWeapon(entrant.weaponId)->animationName,
                   100 * record.rate(), seconds, record.shortest, record.longest);
        EXPECT_GE(seconds, kShortest) << "over at once in world " << static_cast<int>(tournament.world);
        EXPECT_LE(seconds, kLongest) << "drags on in world " << static_cast<int>(tournament.world);
    }
}

}  // namespace
}  // namespace mire
