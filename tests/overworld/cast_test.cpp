/*
 * Holds the table of people to its rules without loading a scene. Two tests go through the members
 * that cast() returns, while the third reads the table's text again, spoils one entry at a time
 * and expects readCast to throw.
 */
#include "overworld/people/cast.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/data.h"
#include "text/translator.h"

namespace mire {
namespace {

TEST(Cast, ChallengersKeepToTheLevelsOfTheirWorldAndPayMoreAlongTheRoad) {
    constexpr int kBand = 20;
    std::map<Worlds, std::set<int>> purses;
    for (const CastMember& member : cast()) {
        if (!member.fights()) continue;
        // World 1 asks for levels above 20 and up to 40. The cap matters for world 5, whose floor
        // is 95 and not 100.
        const int floor = std::min(static_cast<int>(member.world) * kBand, 95);
        EXPECT_GT(member.averageLevel, floor) << member.name;
        EXPECT_LE(member.averageLevel, floor + kBand) << member.name;
        if (member.role == Role::challenger && !member.prize) purses[member.world].insert(member.coins);
    }
    ASSERT_EQ(purses.size(), kWorldCount);
    int best = 0;
    // The map goes through the worlds in ascending order. If the best purse so far is 100, the
    // next world's smallest must be over 75 and its largest over 100; the exchange hands back the
    // old best while storing the new one.
    for (const auto& [world, coins] : purses) {
        EXPECT_GT(*coins.begin(), best * 3 / 4);
        EXPECT_GT(*coins.rbegin(), std::exchange(best, *coins.rbegin()));
    }
}

TEST(Cast, NoTwoLookAlike) {
    std::set<std::string> looks;
    for (const CastMember& member : cast()) EXPECT_TRUE(looks.insert(member.look.toString()).second) << member.name;
}

TEST(Cast, AMistakeInTheTableIsRefused) {
    const struct {
        // The text as the table has it, its replacement, and a part of the message that must come
        // back.
        const char *right, *wrong, *complaint;
    } mistakes[] = {
        {"prize = [\"watermelonHat\"", "prize = [\"melonHat\"", "expected an item"},
        {"weapon = [\"mallet\"", "weapon = [\"topHat\"", "no such weapon"},
        {"id = 4\n", "id = 1\n", "is taken"},
        {"id = 4\n", "id = 55\n", "does not fit"},
        {"role = \"rambler\"", "role = \"builder\"", "does not fit"},
        {"role = \"rambler\"", "role = \"bystander\"", "no long talk"},
        {"role = \"bystander\"", "role = \"guide\"", "missing from the texts"},
        {"coins = 10\n", "", "either a prize or coins"},
    };
    const std::string table = Assets::read("tables/npcs.toml");
    for (const auto& mistake : mistakes) {
        const Data broken = Data::parse(fillPlaceholder(table, mistake.right, mistake.wrong), "npcs");
        EXPECT_THAT([&] { readCast(broken); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(mistake.complaint)))
            << mistake.wrong;
    }
}

}  // namespace
}  // namespace mire
