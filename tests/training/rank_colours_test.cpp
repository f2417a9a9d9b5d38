// Rank letters and leaderboard rows come in bright colours that a cream sheet cannot carry: each must stand out from
// what is drawn behind it, measured as the web's contrast guidelines measure text.
#include <gmock/gmock.h>

#include <cmath>
#include <regex>
#include <set>

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/label.h"
#include "engine/scene.h"
#include "support/online_game_test.h"
#include "training/dojo/training_button.h"
#include "training/game_ender.h"
#include "training/online/leaderboard_entry.h"

namespace mire {
namespace {

constexpr const char* kScores = "/api/mirelund_battle/battlescores.php";
/// The least that short, bold labels such as these need to be read at a glance.
constexpr double kLeastContrast = 3;
/// Places out of 100 that give every letter from "S" to "F".
constexpr std::array kPlaces{1, 6, 21, 36, 51, 81};

double luminance(Color colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(Color a, Color b) {
    // The list form returns values: the two-argument one would return references to the temporaries.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

std::string hexOf(Color colour) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

/// The colours that a label's letters take: its own, and those that its tags give.
std::vector<Color> letterColours(const Label& label) {
    std::vector<Color> colours{label.color};
    static const std::regex kTag("<(?:color=)?#([0-9a-fA-F]{6})");
    const std::string& text = label.text();
    for (auto tag = std::sregex_iterator(text.begin(), text.end(), kTag); tag != std::sregex_iterator(); ++tag) {
        colours.push_back(Color::hex(static_cast<std::uint32_t>(std::stoul((*tag)[1].str(), nullptr, 16))));
    }
    return colours;
}

class RankColoursTest : public OnlineGameTest {
protected:
    RankColoursTest() {
        ZEPFacebook::me = {.name = "Puddle", .first_name = "Pud", .id = "10"};
        ZEPFacebook::id = "10";
        ZEPFacebook::success = true;
        playtest->window();
    }

    /// What lies behind each label's letters: its outline if it has one, else what is drawn over the room that its
    /// letters take when no label is drawn.
    static std::vector<std::vector<Color>> groundsOf(const std::vector<Ref<Label>>& labels) {
        std::vector<Ref<Label>> shown;
        for (const Ref<Label>& label : scene().findAll<Label>()) {
            if (label->enabled()) shown.push_back(label);
        }
        for (const Ref<Label>& label : shown) label->setEnabled(false);
        const Picture picture = Graphics::capture();
        for (const Ref<Label>& label : shown) label->setEnabled(true);

        std::vector<std::vector<Color>> grounds;
        for (const Ref<Label>& label : labels) {
            std::vector<Color>& ground = grounds.emplace_back();
            if (label->style().outline > 0) {
                ground.push_back(label->style().outlineColor);
                continue;
            }
            constexpr int kAcross = 12, kDown = 3;
            const Rect letters = label->bounds();
            for (int x = 0; x < kAcross; ++x) {
                for (int y = 0; y < kDown; ++y) {
                    const Vec2 point = letters.min + Vec2{(x + 0.5f) / kAcross, (y + 0.5f) / kDown} * letters.size();
                    const Vec2 pixel = Camera::main().worldToScreen(point);
                    const int column = static_cast<int>(pixel.x), row = picture.height - 1 - static_cast<int>(pixel.y);
                    EXPECT_TRUE(column >= 0 && column < picture.width && row >= 0 && row < picture.height);
                    const auto at = static_cast<std::size_t>((row * picture.width + column) * Picture::kChannels);
                    ground.push_back(Color::bytes(picture.rgb.at(at), picture.rgb.at(at + 1), picture.rgb.at(at + 2)));
                }
            }
        }
        return grounds;
    }

    /// Every letter colour of each label stands out from all that lies behind it; gives the colours that were seen.
    static std::vector<std::string> expectReadable(const std::vector<Ref<Label>>& labels) {
        std::vector<std::string> seen;
        const std::vector<std::vector<Color>> grounds = groundsOf(labels);
        for (std::size_t index = 0; index < labels.size(); ++index) {
            for (const Color letter : letterColours(*labels[index])) {
                seen.push_back(hexOf(letter));
                const auto worst = std::ranges::min_element(grounds[index], {},
                                                            [&](Color ground) { return contrast(letter, ground); });
                if (worst == grounds[index].end()) continue;
                EXPECT_GE(contrast(letter, *worst), kLeastContrast)
                    << labels[index]->text() << ": " << hexOf(letter) << " on " << hexOf(*worst);
            }
        }
        return seen;
    }
};

TEST_F(RankColoursTest, EveryRankLetterReadsOnThePicker) {
    Highscores::SetHighScore("MountainPower", 300);
    std::vector<std::string> seen;
    for (const int place : kPlaces) {
        server.answer(kScores, {.body = fmt::format("{}/100,11|5", place)});
        open("GrandDojo");
        click("MountainPower");
        TrainingButton& button = scene().findNamed("MountainPower")->get<TrainingButton>();
        ASSERT_TRUE(waitForServer([&] { return !button.worldRanking->text().empty(); })) << place;
        for (const std::string& colour : expectReadable({button.worldRanking})) seen.push_back(colour);
    }
    const RankColours& colours = scene().findNamed("MountainPower")->get<TrainingButton>().rankColours;
    for (const std::string& colour : colours) EXPECT_THAT(seen, testing::Contains(colour));
}

TEST_F(RankColoursTest, EveryRankLetterAndRowReadsInTheTrainingOverBox) {
    server.answer(kScores, {.body = "Score added successfully36/100,11|300-12|250-13|200-14|150-15|140"});
    OverworldGlobals::grandDojo = true;
    Highscores::SetHighScore("FarmPower", 120);
    open("FarmPower");
    GameEnder& ender = GameEnder::inScene();
    ender.End();
    ASSERT_TRUE(waitForServer([&] { return ender.scores->children().size() == 6; }));

    std::vector<Ref<Label>> labels{ender.topPercentGlobally};
    for (const Ref<Object>& row : ender.scores->children()) {
        const LeaderboardEntry& entry = row->get<LeaderboardEntry>();
        labels.insert(labels.end(), {entry.positionText, entry.nameText, entry.scoreText});
    }
    std::vector<std::string> seen = expectReadable(labels);
    const std::vector<std::string> rows(seen.begin() + 2, seen.end());
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 5U) << "the first three, the rest and the player's own";

    for (const int place : kPlaces) {
        ender.PopulateLeaderboard(fmt::format("{}/100,11|300", place), false);
        for (const std::string& colour : expectReadable({ender.topPercentGlobally})) seen.push_back(colour);
    }
    for (const std::string& colour : ender.rankColours) EXPECT_THAT(seen, testing::Contains(colour));
}

}  // namespace
}  // namespace mire
