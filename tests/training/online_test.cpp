/*
 * Checks online play against a loopback server that takes the place of both the score server and
 * the social network. A test queues replies by path, signs in directly or through the arena's
 * connect button, then ends a run, picks a game or enters the arena, and waits until the requests
 * have arrived. It then compares the fields sent with the rows, rank lines, messages and log that
 * result. Much of the file feeds in late, broken, oversized or hostile-looking replies, to hold
 * the game to showing a message or nothing while play goes on.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/highscores.h"
#include "core/items.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "shell/scene_buttons.h"
#include "support/online_game_test.h"
#include "training/game_ender.h"
#include "training/online/arena.h"
#include "training/online/leaderboard_entry.h"
#include "training/online/leaderboards.h"
#include "training/online/ranking.h"
#include "training/online/score_server.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using Json = nlohmann::json;

// The global list and the friends' list are both asked for at this path; a request for the latter
// carries an extra "Facebook" field with the ids. A single queued reply therefore serves both, and
// tests count two requests for each run that ends.
constexpr const char* kScores = "/api/mirelund_battle/battlescores.php";
constexpr const char* kGetDuck = "/api/mirelund_battle/getduckinfo.php";
constexpr const char* kAddDuck = "/api/mirelund_battle/addduckinfo.php";
constexpr const char* kConnectFirst = "Connect to Facebook to see your rank";
constexpr const char* kArenaUnreachable = "The arena can't be reached right now.";

/// Each row's place and name, run together: "1.Ann".
std::vector<std::string> rowsOf(const Object& list) {
    std::vector<std::string> rows;
    for (const Ref<Object>& row : list.children()) {
        rows.push_back(row->child("position").get<Label>().text() + row->child("name").get<Label>().text());
    }
    return rows;
}

TEST(Ranking, LettersLinesAndRepliesFollowTheTable) {
    // Each limit belongs to the worse letter: 4.99 is still an S while 5 is an A+, and 34.9 is a
    // B- while 35 is a C.
    const std::vector<std::pair<float, std::string>> letters{{4.99f, "S"}, {5, "A+"}, {14, "A"},  {15, "A-"},
                                                             {20, "B+"},   {25, "B"}, {30, "B-"}, {34.9f, "B-"},
                                                             {35, "C"},    {79, "D"}, {80, "F"}};
    for (const auto& [percent, letter] : letters) EXPECT_EQ(rankFor(percent).letter, letter) << percent;

    // The percentage is the share of players ahead, so place 18 of 100 is 17 / 100 = 17%, and
    // place 2 of 8 is 12.5%, shown as 12. It is never shown below 1: place 2 of 1000 is 0.1% and
    // reads as 1%.
    EXPECT_EQ(rankLine(1, 1), "<#f1f442>Rank S</color> (#1 globally)");
    EXPECT_EQ(rankLine(18, 100), "<#bef441>Rank A-</color> (Top 17% globally)");
    EXPECT_EQ(rankLine(2, 8), "<#bef441>Rank A</color> (Top 12% globally)") << "halves go to even";
    EXPECT_EQ(rankLine(2, 3), "<#41b2f4>Rank B-</color> (Top 33% globally)");
    EXPECT_EQ(rankLine(2, 1000), "<#f1f442>Rank S</color> (Top 1% globally)") << "only the first place is #1";

    // The status sentence runs straight into the place, so it has to be stripped first. After the
    // comma come name|score rows parted by "-"; the empty row inside "--" is skipped, and the next
    // comma ends the list.
    const auto reply = parseScoreReply(withoutStatus("Score updated successfully12/340,a|300--b|250-c|9,more"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->position, 12);
    EXPECT_EQ(reply->total, 340);
    ASSERT_EQ(reply->rows.size(), 3U);
    EXPECT_EQ(reply->rows[1].name, "b");
    EXPECT_EQ(reply->rows[2].score, "9");
    EXPECT_EQ(parseScoreReply("1/2,a|1-broken-c|3")->rows.size(), 1U) << "a row without a bar ends the list";
    // The second argument limits how many rows are read, here two of the three.
    EXPECT_EQ(parseScoreReply("1/2,a|1-b|2-c|3", 2)->rows.size(), 2U);

    // Spaces and line ends around the place, total, names and scores are dropped, and a row that
    // holds nothing else is skipped, so two rows remain.
    const auto spaced = parseScoreReply("\n 3 / 8 , a | 300 \r\n-\n-b|250\n");
    ASSERT_TRUE(spaced) << "white space around the values";
    EXPECT_EQ(spaced->position, 3);
    EXPECT_EQ(spaced->total, 8);
    ASSERT_EQ(spaced->rows.size(), 2U);
    EXPECT_EQ(spaced->rows[0].name, "a");
    EXPECT_EQ(spaced->rows[0].score, "300");
    EXPECT_EQ(spaced->rows[1].score, "250");
    // The head alone is enough here, with or without a comma after it, whereas the full reply
    // below refuses "3/4" because no list follows.
    for (const char* head : {"12/340", "12/340\n", " 12 / 340 ,x"}) {
        ASSERT_TRUE(parseScoreHead(head)) << head;
        EXPECT_EQ(parseScoreHead(head)->position, 12);
    }
    // Refused in turn are nothing at all, a total of zero, a place that isn't a number, a head
    // with no list, a place without a total, and a negative place.
    for (const char* malformed : {"", "12/0,a|1", "x/3,a|1", "3/4", "3,a|1", "-1/4,a|1"}) {
        EXPECT_FALSE(parseScoreReply(malformed)) << malformed;
    }
}

// The request tests work out the keys they expect with this same function, so these fixed digests
// are what ties its output, letter case included, to real MD5.
TEST(Ranking, DigestsAreLowerCaseHex) {
    EXPECT_EQ(MD5::Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

class OnlineTest : public OnlineGameTest {
protected:
    /// As if the social network had loaded the player "10" and two friends.
    static void signedIn() {
        ZEPFacebook::me = {.name = "Puddle", .first_name = "Pud", .id = "10"};
        ZEPFacebook::id = "10";
        // The player comes last, as after a real login, which makes the id list "11,12,10".
        ZEPFacebook::friendlist = {{.id = "11"}, {.id = "12"}, ZEPFacebook::me};
        ZEPFacebook::success = true;
    }

    /// The social network's answers up to the friends' list, for the player "10" ("Pud") and `friends`, a JSON list.
    void serveFriends(const std::string& friends, const std::string& firstName = "Pud") {
        server.answer("/me/permissions", {.body = R"({"data": []})"});
        server.answer("/me", {.body = Json{{"id", "10"}, {"first_name", firstName}, {"name", "Puddle"}}.dump()});
        server.answer("/me/friends", {.body = R"({"data": )" + friends + "}"});
    }
    /// A picture reply about the profile `id`.
    static LoopbackServer::Reply picture(const std::string& id, std::chrono::milliseconds delay = {}) {
        // The doubled braces are literal ones to the formatter, and {0} puts the same id into both
        // the profile and its picture's address.
        return {.body = fmt::format(R"({{"id": "{0}", "picture": {{"data": {{"url": "http://p/{0}"}}}}}})", id),
                .delay = delay};
    }
    /// Opens the arena and presses its connect button.
    void connectInTheArena() {
        open("Arena");
        click("connect");
    }

    /// Ends a grand-dojo run of FarmPower whose best is 120.
    void endGrandDojoRun() {
        OverworldGlobals::grandDojo = true;
        // The best is stored before the scene opens and the run ends at once with nothing gained,
        // so the 120 that gets sent can only be the stored best, not this run's score.
        Highscores::SetHighScore("FarmPower", 120);
        open("FarmPower");
        GameEnder::inScene().End();
    }
};

TEST_F(OnlineTest, AGrandDojoRunSendsItsBestForBothListsAndShowsTheRows) {
    signedIn();
    // Place 3 of 8 has two players ahead, so the line reads 2 / 8 = 25% and Rank B.
    server.answer(kScores, {.body = "Score added successfully3/8,11|300--12|250-10|120"});
    server.answer("/11", {.body = R"({"name": "Ann <b>"})"});
    endGrandDojoRun();
    ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() == 2; }));
    settle(0.3f);
    // The one lookup so far comes from the global list. Opening the friends' tab asks for the same
    // profile again, which brings the count to two.
    EXPECT_EQ(sentTo("/12").size(), 1U) << "the friends' names wait until their list is shown";
    click("friendsTab");
    ASSERT_TRUE(waitForServer([&] { return sentTo("/12").size() == 2; }));
    settle(0.5f);

    const auto sent = sentTo(kScores);
    ASSERT_EQ(sent.size(), 2U);
    const std::string key = MD5::Encrypt(std::string("FarmPower") + kSecret);
    EXPECT_THAT(sent[0].fields(), ElementsAre(Pair("FacebookID", "10"), Pair("Score", "120"),
                                              Pair("GameName", "FarmPower"), Pair("Key", key)));
    EXPECT_THAT(sent[1].fields(),
                ElementsAre(Pair("FacebookID", "10"), Pair("Score", "120"), Pair("GameName", "FarmPower"),
                            Pair("Facebook", "11,12,10"), Pair("Key", key)));

    GameEnder& ender = GameEnder::inScene();
    EXPECT_THAT(ender.topPercentGlobally->text(), HasSubstr("Rank B</color> (Top 25% globally)"));
    // The list opens with the player's own row, so three rows in the reply make four here. Only
    // "/11" was given a name to answer with; the other rows keep their dots.
    EXPECT_THAT(rowsOf(*ender.scores), ElementsAre("3....", "1.Ann <b>", "2....", "3...."))
        << "names from outside stay plain text";
    EXPECT_TRUE(ender.scores->children().at(1)->child("name").get<Label>().style().plain);
    EXPECT_EQ(ender.facebookScores->children().size(), 4U);
    // The two conditions must agree for each request: score requests carry no authorization, and
    // requests to the social network must carry it.
    for (const auto& request : server.received()) EXPECT_EQ(request.authorization.empty(), request.path == kScores);
}

TEST_F(OnlineTest, AGlobalRowHiddenWhileItsNameWasOnItsWayShowsItOnceShownAgain) {
    signedIn();
    server.answer(kScores, {.body = "3/8,11|300"});
    server.answer("/11", {.body = R"({"name": "Ann"})", .delay = std::chrono::milliseconds(800)});
    endGrandDojoRun();
    // Waiting for the lookup to reach the server makes sure the name is still on its way when the
    // tab is clicked; its answer is held back for 800 ms.
    ASSERT_TRUE(waitForServer(
        [&] { return testing::Value(clickable(), Contains("friendsTab")) && sentTo("/11").size() == 1; }));
    // The first click hides the global list and the second brings it back, both while the name is
    // pending.
    click("friendsTab");
    click("friendsTab");
    const Object& global = *GameEnder::inScene().scores;
    EXPECT_TRUE(waitForServer([&] { return rowsOf(global).at(1) == "1.Ann"; }, 5)) << rowsOf(global).at(1);
}

TEST_F(OnlineTest, AListLongerThanTheBoardShowsAndLooksUpOnlyWhatTheBoardHolds) {
    signedIn();
    std::string rows;
    // Each id begins with a 9, which lets the counter below tell these lookups from other requests
    // by the first character after the slash. Scores fall from 3000 to 1, one for each row.
    for (int row = 0; row < 3000; ++row) rows += fmt::format("{}9{}|{}", row == 0 ? "" : "-", row, 3000 - row);
    server.answer(kScores, {.body = "5/3000," + rows});
    endGrandDojoRun();
    const auto lookUps = [&] {
        return static_cast<std::size_t>(
            std::ranges::count_if(server.received(), [](const auto& request) { return request.path[1] == '9'; }));
    };
    constexpr auto kMost = static_cast<std::size_t>(LeaderboardEntry::kMostRows);
    ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() == 2 && lookUps() >= kMost; }));
    settle(0.3f);

    GameEnder& ender = GameEnder::inScene();
    const std::vector<Ref<Object>> shown = ender.scores->children();
    ASSERT_EQ(shown.size(), kMost + 1) << "the player's own row and those above it";
    EXPECT_EQ(lookUps(), kMost);
    EXPECT_EQ(rowsOf(*ender.scores).back(), fmt::format("{}....", kMost));
    const Rect board = ender.scores->parent()->get<Sprite>().bounds();
    // The first child is the player's own row. The others must each lie at least about one row
    // pitch above it, with one percent allowed for rounding.
    const float own = shown.front()->position().y;
    for (const Ref<Object>& row : shown) {
        if (row != shown.front()) {
            EXPECT_GE(row->position().y - own, LeaderboardEntry::kRowPitch * 0.99f);
        }
        const Rect cell = row->child("score").get<Label>().bounds();
        EXPECT_TRUE(board.contains(cell.min) && board.contains(cell.max)) << row->position().y;
    }

    click("friendsTab");
    // The friends' list looks up its own rows, so the total doubles and must then stop there.
    EXPECT_TRUE(waitForServer([&] { return lookUps() >= 2 * kMost; }));
    settle(0.3f);
    EXPECT_EQ(ender.facebookScores->children().size(), kMost + 1);
    EXPECT_EQ(lookUps(), 2 * kMost);
}

TEST_F(OnlineTest, AConnectedPlayerWhomTheServerFailsIsToldSoAndNotAskedToConnect) {
    const std::string connect = "Connect to Facebook for rankings",
                      unreachable = "The rankings can't be reached right now.";
    // Run before signing in, so the first message seen is the one for a player who isn't
    // connected.
    endGrandDojoRun();
    settle(0.2f);
    EXPECT_THAT(texts(), Contains(connect)) << "a player who is not connected";

    signedIn();
    // The second body adds 2 << 20 = 2,097,152 characters of filler to go past the size limit. The
    // refused port comes last because the changed host setting stays in force for the rest of the
    // loop.
    const std::vector<std::pair<std::string, LoopbackServer::Reply>> failures{
        {"an error status", {.status = 500, .body = "oops", .delay = std::chrono::milliseconds(300)}},
        {"a reply over the limit", {.body = "1/1,a|1-" + std::string(2 << 20, 'x')}},
        {"a refused port", {}},
    };
    for (const auto& [what, reply] : failures) {
        if (what == "a refused port") setenv(ScoreServer::kHostSetting, "http://127.0.0.1:1", 1);
        server.answer(kScores, reply);
        endGrandDojoRun();
        // The first reply is held for 300 ms, so this early look falls while the lists are still
        // being fetched.
        settle(0.1f);
        EXPECT_THAT(texts(), Not(Contains(connect))) << what << ", while the lists are on their way";
        EXPECT_TRUE(waitForServer([&] { return testing::Value(texts(), Contains(unreachable)); })) << what;
        EXPECT_THAT(texts(), Not(Contains(connect))) << what;
    }
}

TEST_F(OnlineTest, AFailedGlobalListStillSendsTheFriendsOne) {
    signedIn();
    server.answer(kScores, {.status = 500, .body = "oops"});
    endGrandDojoRun();
    // The error on the first list must not stop the second request, so both are waited for before
    // the empty result is checked.
    ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() == 2; }, 10));
    settle(0.3f);
    EXPECT_FALSE(GameEnder::inScene().scores->activeSelf());
    EXPECT_EQ(GameEnder::inScene().topPercentGlobally->text(), "");
    EXPECT_TRUE(Log::contains("Error uploading duck: "));
}

TEST_F(OnlineTest, WithNothingSetTheGameAsksNothing) {
    // With neither address set, a signed-in player, a finished run and the connect button must
    // still send nothing at all; the arena says why.
    for (const char* setting : {ScoreServer::kHostSetting, SocialNetwork::kAddressSetting}) unsetenv(setting);
    signedIn();
    endGrandDojoRun();
    wait(1);
    open("Arena");
    click("connect");
    wait(1);
    EXPECT_TRUE(server.received().empty());
    EXPECT_THAT(texts(), Contains("Online play is not set up."));
}

TEST_F(OnlineTest, TheArenaConnectsGreetsAndShowsAnOpponent) {
    server.answer("/me/permissions", {.body = R"({"data": []})"});
    server.answer("/me", {.body = R"({"id": "10", "first_name": "Pud", "name": "Puddle"})"});
    server.answer("/me/friends", {.body = R"({"data": [{"id": "11", "name": "Ann"}, {"id": "12", "name": "Bo"}]})"});
    // The answer about "11" is held back longer than the others, so the pictures arrive out of
    // order and each has to be matched to its friend by id.
    for (const char* id : {"11", "12", "10"}) {
        server.answer(std::string("/") + id,
                      {.body = fmt::format(R"({{"id": "{0}", "picture": {{"data": {{"url": "http://p/{0}"}}}}}})", id),
                       .delay = std::chrono::milliseconds(id[1] == '1' ? 300 : 0)});
    }
    // The last part holds five XP values: 500 + 400 + 300 + 200 + 100 = 1500, which the card shows
    // as level 15.
    server.answer("/api/mirelund_battle/getduckinfo.php", {.body = "3|2|1|0|0|4|0.25,Rival,7,500|400|300|200|100"});
    server.answer("/api/mirelund_battle/addduckinfo.php", {.body = "stored"});
    PlayerInfo::name = "";
    PlayerInfo::eyeHue = 0.456f;

    open("Arena");
    click("connect");
    ASSERT_TRUE(waitForServer([] { return ZEPFacebook::success; }));
    // The service names two friends, and the login adds the player at the end.
    EXPECT_EQ(ZEPFacebook::GetFriendsListString(), "11,12,10");
    EXPECT_EQ(ZEPFacebook::friendlist[0].url, "http://p/11");
    settle(0.2f);
    EXPECT_THAT(texts(), Contains("Go ahead Pud, the world is waiting to battle!"));
    for (const auto& request : server.received()) {
        // Only the social network's requests have to bear the token; those to the score server are
        // passed over here.
        if (request.path.starts_with("/api")) continue;
        EXPECT_EQ(request.authorization, std::string("Bearer ") + kToken);
    }
    // The token must not turn up in any line of the log, whatever the requests wrote there.
    for (const std::string& line : Log::recent()) EXPECT_THAT(line, testing::Not(HasSubstr(kToken)));

    click("enter");
    settle(0.5f);
    EXPECT_THAT(texts(), Contains("Rival"));
    EXPECT_THAT(texts(), Contains("LEVEL 15"));
    // The id sent is the largest 32-bit signed integer, and the key is the digest of that id
    // followed by the shared secret.
    EXPECT_THAT(sentTo("/api/mirelund_battle/getduckinfo.php").at(0).fields(),
                ElementsAre(Pair("id", "2147483647"), Pair("Key", MD5::Encrypt(std::string("2147483647") + kSecret))));
    EXPECT_THAT(texts(), Contains("\nAnn\nBo\nPuddle"));

    // The duck goes up only once the profile is known, so a second visit sends it.
    open("Arena");
    settle(0.1f);
    EXPECT_THAT(clickable(), Contains("enter")) << "a player who is still connected may go in";
    ASSERT_TRUE(waitForServer([&] { return !sentTo("/api/mirelund_battle/addduckinfo.php").empty(); }, 10));
    const auto fields = sentTo("/api/mirelund_battle/addduckinfo.php")[0].fields();
    ASSERT_EQ(fields.size(), 16U);
    EXPECT_THAT(fields[1], Pair("DuckName", ""));
    // The hue of 0.456 goes out rounded to two decimals.
    EXPECT_THAT(fields[8], Pair("EyeHue", "0.46"));
    EXPECT_THAT(fields[15], Pair("Key", MD5::Encrypt(kSecret)));
}

TEST_F(OnlineTest, TheGreetingShowsTheFirstNameAsItStandsAndLeavesAMissingOneOut) {
    signedIn();
    for (const auto& [firstName, greeting] : {
             std::pair{"<color=#ff0000>Pud</color>",
                       "Go ahead <color=#ff0000>Pud</color>, the world is waiting to battle!"},
             std::pair{"", "Go ahead, the world is waiting to battle!"},
         }) {
        ZEPFacebook::me.first_name = firstName;
        open("Arena");
        settle(0.2f);
        EXPECT_EQ(scene().findNamed("goAhead")->get<Label>().plainText(), greeting);
    }
}

TEST_F(OnlineTest, RepliesWithWhiteSpaceAroundTheirValuesAreRead) {
    signedIn();
    // The picker reads only the head.
    server.answer(kScores, {.body = "Score updated successfully\n12/340\n"});
    Highscores::SetHighScore("MountainPower", 300);
    open("GrandDojo");
    click("MountainPower");
    // Place 12 of 340 has 11 ahead, about 3.2%, which is below the 5 where S ends.
    EXPECT_TRUE(waitForServer([&] { return testing::Value(texts(), Contains(HasSubstr("Rank S"))); }));

    server.answer(kScores, {.body = "Score added successfully\n 3 / 8 ,11| 300 \n-12|250\n"});
    endGrandDojoRun();
    GameEnder& ender = GameEnder::inScene();
    ASSERT_TRUE(waitForServer([&] { return ender.scores->children().size() == 3; }));
    EXPECT_THAT(ender.topPercentGlobally->text(), HasSubstr("Rank B</color> (Top 25% globally)"));
    EXPECT_EQ(ender.scores->children().at(1)->child("score").get<Label>().text(), "300");

    // Here the name and number have spaces around them and the XP list ends in a line break; the
    // name must come out trimmed and the level still add up to 15.
    server.answer(kGetDuck, {.body = "3|2|1|0|0|4|0.25, Rival , 7 , 500|400|300|200|100\r\n"});
    open("Arena");
    click("enter");
    EXPECT_TRUE(waitForServer([&] { return testing::Value(texts(), Contains("LEVEL 15")); }));
    EXPECT_THAT(texts(), Contains("Rival"));

    // What cannot be read is said in the log.
    server.answer(kGetDuck, {.body = "a duck?"});
    server.answer(kScores, {.body = "a rank?"});
    open("Arena");
    click("enter");
    EXPECT_TRUE(waitForServer([] { return Log::contains("A malformed duck"); }));
    open("GrandDojo");
    click("MountainPower");
    EXPECT_TRUE(waitForServer([] { return Log::contains("A malformed rank line"); }));
}

TEST_F(OnlineTest, EveryHatLeavesTheOpponentsNameAndLevelReadable) {
    signedIn();
    server.answer(kGetDuck, {.body = "0|2|0|0|0|4|0.25,Rival Duckington,7,500|400|300|200|100"});
    open("Arena");
    click("enter");
    ASSERT_TRUE(waitForServer([] { return static_cast<bool>(scene().find<Opponent>()); }));
    settle(0.5f);
    Opponent& card = *scene().find<Opponent>();
    const Rect sheet = card.object().child("card").get<Sprite>().bounds();
    int hats = 0;
    for (const Items::Key& key : Items::keys()) {
        if (key.type != Inventory::Types::HAT) continue;
        ++hats;
        // The same card is filled again for each hat, with the hat's id in the first and third
        // places of the look. The step that follows gives the card a frame to update before
        // anything is measured.
        card.Init(fmt::format("{0}|2|{0}|0|0|4|0.25", key.id), "Rival Duckington", 15, 1);
        step();
        const Rect hat = card.duck->hat->get<Sprite>().bounds();
        for (const Ref<Label>& label : {card.playerNameText, card.playerLevelText}) {
            // The hat may not touch the name or the level, and its top must stay below the upper
            // edge of the card.
            EXPECT_FALSE(hat.overlaps(label->bounds())) << key.word << " hides " << label->text();
        }
        EXPECT_LT(hat.max.y, sheet.max.y) << key.word << " stays on the card";
    }
    // Guards against a loop that passes because it found hardly any hats to try.
    EXPECT_GT(hats, 20);
}

TEST_F(OnlineTest, BadRepliesAndAServerThatHangsLeaveTheGamePlaying) {
    signedIn();
    const std::vector<LoopbackServer::Reply> replies{
        {.status = 404, .body = "gone"},
        {.body = "not a ranking at all"},
        {.body = "1/1," + std::string(2 << 20, 'x')},
        {.body = "2/9,11|5", .delay = std::chrono::milliseconds(1500)},
    };
    for (const LoopbackServer::Reply& reply : replies) {
        server.answer(kScores, reply);
        endGrandDojoRun();
        wait(0.4f);
        open("GrandDojo");  // leaves in mid-request
        wait(0.2f);
        click("FarmPower");
        wait(2);
        // The picker must still be up and offering its play button after each bad reply.
        EXPECT_TRUE(scene().findNamed("play")) << reply.body.substr(0, 20);
    }
    setenv(ScoreServer::kHostSetting, "http://127.0.0.1:1", 1);  // refused
    endGrandDojoRun();
    settle(1);
    EXPECT_TRUE(Log::contains("Error uploading duck: "));
    // None of the failures may have touched the best that is stored on this side.
    EXPECT_EQ(Highscores::GetHighScore("FarmPower"), 120);
}

TEST_F(OnlineTest, ThePickerArmsItsGameAndShowsTheRankOfABestAboveNothing) {
    signedIn();
    server.answer(kScores, {.body = "Score updated successfully12/340,11|5"});
    Highscores::SetHighScore("MountainPower", 300);
    open("GrandDojo");
    click("MountainPower");
    ASSERT_TRUE(waitForServer([&] { return !sentTo(kScores).empty(); }, 10));
    settle(0.3f);
    // Choosing a game both arms the play button with its scene and marks the run as a grand-dojo
    // one.
    EXPECT_EQ(scene().findNamed("play")->get<ClickToTransitionToScene>().scene, "MountainPower");
    EXPECT_TRUE(OverworldGlobals::grandDojo);
    EXPECT_THAT(sentTo(kScores)[0].fields(),
                ElementsAre(Pair("FacebookID", "10"), Pair("Score", "300"), Pair("GameName", "MountainPower"),
                            Pair("Key", MD5::Encrypt(std::string("MountainPower") + kSecret))));
    EXPECT_THAT(texts(), Contains(HasSubstr("Rank S")));

    click("MountainSpeed");
    settle(0.3f);
    EXPECT_THAT(texts(), testing::Not(Contains(HasSubstr("Rank"))));
    // The game chosen second has no best of its own, so no rank is asked for and the request count
    // stays at one; the line of the first game must be gone.
    EXPECT_EQ(sentTo(kScores).size(), 1U);

    // An answer that comes after the player has chosen another game is not that game's rank.
    server.answer(kScores, {.body = "12/340,11|5", .delay = std::chrono::milliseconds(300)});
    // The two clicks follow each other within the 300 ms the answer is held, and the wait
    // afterwards outlasts it, so the late reply has had its chance to write a line.
    click("MountainPower");
    click("MountainSpeed");
    settle(0.6f);
    EXPECT_EQ(sentTo(kScores).size(), 2U);
    EXPECT_THAT(texts(), testing::Not(Contains(HasSubstr("Rank"))));
}

TEST_F(OnlineTest, AFriendWhosePictureCannotBeHadIsShownWithoutOneAndThePlayerIsConnected) {
    serveFriends(R"([{"id": "11", "name": "Ann"}, {"id": "12", "name": "Bo"}, {"id": "13", "name": "Cy"}])");
    server.answer("/10", picture("10"));
    // Three ways to lack a picture: an error status, a well-formed reply about somebody else, and
    // a body that isn't JSON. The names come from the friends' list, so they are still shown.
    server.answer("/11", {.status = 404, .body = "gone"});
    server.answer("/12", picture("11"));  // about another profile
    server.answer("/13", {.body = "no picture here"});
    connectInTheArena();
    ASSERT_TRUE(waitForServer([] { return ZEPFacebook::success; }));
    settle(0.2f);
    EXPECT_THAT(texts(), Contains("Go ahead Pud, the world is waiting to battle!"));
    // The empty report shows that none of the three counted as a failed login.
    EXPECT_EQ(scene().findNamed("report")->get<Label>().text(), "");
    std::vector<std::string> urls;
    for (const ZEPFacebook::Friend& entry : ZEPFacebook::friendlist) urls.push_back(entry.url);
    EXPECT_THAT(urls, ElementsAre("", "", "", "http://p/10")) << "a reply about another profile pictures nobody";
    click("enter");
    settle(0.2f);
    EXPECT_THAT(texts(), Contains("\nAnn\nBo\nCy\nPuddle"));

    server.answer(kScores, {.body = "3/8,11|300"});
    endGrandDojoRun();
    ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() == 2; }));
    // Friends without a picture still belong in the ids sent for the friends' ranking.
    EXPECT_THAT(sentTo(kScores)[1].fields(), Contains(Pair("Facebook", "11,12,13,10")));
    EXPECT_THAT(texts(), Not(Contains("Connect to Facebook for rankings")));
}

TEST_F(OnlineTest, APlaceOutsideItsCountShowsNoRankLine) {
    signedIn();
    Highscores::SetHighScore("MountainPower", 300);
    // The last is in range: the line still comes for the last place.
    const std::vector<std::pair<std::string, bool>> heads{
        {"500/10", false}, {"2147483647/1", false}, {"11/10", false}, {"10/10", true}};
    for (const auto& [head, ranked] : heads) {
        server.answer(kScores, {.body = head + ",11|5-12|4"});
        // Each reply is waited for until what it should bring is seen, however busy the machine.
        const auto shown = [&] { return testing::Value(texts(), Contains(HasSubstr("Rank"))); };
        const auto refused = [&] { return Log::contains("A place outside its count: " + head); };
        // Cleared for each half of the round, so that a refusal found in the log comes from the
        // reply under test and not from an earlier one.
        Log::clear();
        open("GrandDojo");
        click("MountainPower");
        ASSERT_TRUE(waitForServer([&] { return ranked ? shown() : refused(); })) << head;
        EXPECT_EQ(shown(), ranked) << head;
        EXPECT_EQ(refused(), !ranked) << head;

        Log::clear();
        endGrandDojoRun();
        const auto line = [] { return GameEnder::inScene().topPercentGlobally->text(); };
        ASSERT_TRUE(waitForServer([&] { return ranked ? !line().empty() : refused(); })) << head;
        // A round sends three requests, one from the picker and two from the ended run, so a
        // multiple of three means that this round's last one has arrived.
        ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() % 3 == 0; })) << head;
        settle(0.1f);
        EXPECT_EQ(line().empty(), !ranked) << head << ": " << line();
        if (ranked) {
            EXPECT_THAT(line(), HasSubstr("Rank F</color> (Top 90% globally)"));
        }
    }

    // The store platform's board is held to the same. The player leaves the score server, whose reply would otherwise
    // write the line too.
    ZEPFacebook::success = false;
    // The board is handed over, so its entry is added before the move. It holds Ada alone.
    auto boards = std::make_unique<MemoryLeaderboards>("Me");
    boards->add("FarmPower", "Ada", 500);
    Leaderboards::use(std::move(boards));
    endGrandDojoRun();
    GameEnder& ender = GameEnder::inScene();
    // Set before the list is filled, so place 9 is measured against a board of one entry and must
    // be refused.
    ender.steamRank = 9;
    ender.PopuateLeaderboardFromSteam("FarmPower");
    wait(0.2f);
    EXPECT_EQ(ender.topPercentGlobally->text(), "");
    EXPECT_TRUE(Log::contains("A place outside its count: 9/1"));
}

TEST_F(OnlineTest, AnOpponentsXPIsReadIntoTheRangeThatASaveHolds) {
    signedIn();
    const std::vector<std::pair<std::string, std::string>> ducks{
        {"2147483647|2147483647|2147483647|2147483647|2147483647", "LEVEL 5450"},
        {"-500|-1|0|0|0", "LEVEL 0"},
        {"1000000|0|0|0|0", "LEVEL 1090"},
    };
    for (const auto& [xp, level] : ducks) {
        server.answer(kGetDuck, {.body = "3|2|1|0|0|4|0.25,Rival,7," + xp});
        open("Arena");
        click("enter");
        EXPECT_TRUE(waitForServer([&] { return static_cast<bool>(scene().find<Opponent>()); })) << xp;
        EXPECT_EQ(scene().find<Opponent>()->playerLevelText->text(), level) << xp;
    }
}

TEST_F(OnlineTest, AProfileThatIsNotTheJSONAskedForIsAFailedLogin) {
    // In turn: not JSON, a list instead of an object, an id that is a number, a first name that is
    // a list, and an id that isn't a profile id.
    for (const std::string& profile : {std::string("id=10&name=Puddle"), std::string(R"(["10", "Pud"])"),
                                       std::string(R"({"id": 10, "first_name": "Pud", "name": "Puddle"})"),
                                       std::string(R"({"id": "10", "first_name": ["Pud"], "name": "Puddle"})"),
                                       std::string(R"({"id": "..", "first_name": "Pud", "name": "Puddle"})")}) {
        serveFriends(R"([{"id": "11", "name": "Ann"}])");
        server.answer("/me", {.body = profile});
        server.answer("/11", picture("11"));
        // The server keeps its requests from one round to the next, so the count taken here marks
        // where this round's begin.
        const std::size_t before = server.received().size();
        connectInTheArena();
        EXPECT_TRUE(waitForServer([] { return testing::Value(texts(), Contains(kConnectFirst)); })) << profile;
        settle(0.3f);
        EXPECT_FALSE(ZEPFacebook::success) << profile;
        EXPECT_THAT(texts(), Contains("The profile could not be read.")) << profile;
        EXPECT_THAT(texts(), Not(Contains(HasSubstr("Go ahead")))) << profile;
        EXPECT_THAT(clickable(), Not(Contains("enter"))) << profile;
        const std::vector<LoopbackServer::Received> sent = server.received();
        for (auto request = sent.begin() + static_cast<std::ptrdiff_t>(before); request != sent.end(); ++request) {
            // The friends' list and the pictures are absent from the allowed paths: a login has to
            // stop at the unreadable profile. The duck's paths are allowed because the arena asks
            // for those itself.
            EXPECT_THAT(request->path, testing::AnyOf("/me/permissions", "/me", kGetDuck, kAddDuck)) << profile;
        }
    }
}

TEST_F(OnlineTest, AnIdThatIsNotOneOfTheServicesIsNeverPutInAPath) {
    // Of these five only "11" is a plain profile id. The others are dots, a path, an entry with no
    // id, and one with an escaped slash, and they must drop out of the list.
    serveFriends(R"([{"id": "..", "name": "Up"}, {"id": "../me/scores", "name": "Climb"}, {"name": "None"},
                     {"id": "11", "name": "Ann"}, {"id": "7%2F..", "name": "Hidden"}])");
    server.answer("/10", picture("10"));
    server.answer("/11", picture("11"));
    connectInTheArena();
    ASSERT_TRUE(waitForServer([] { return ZEPFacebook::success; }));
    EXPECT_EQ(ZEPFacebook::GetFriendsListString(), "11,10");
    EXPECT_TRUE(Log::contains(R"(A friend has no profile id: "../me/scores")"));

    // The ids in a ranking come from outside as well and get the same check before a name is
    // looked up.
    server.answer(kScores, {.body = "3/8,..|300-../me/scores|200-11|100"});
    endGrandDojoRun();
    // The first request to "/11" fetched the picture at login; the second is the name lookup for
    // the ranking.
    ASSERT_TRUE(waitForServer([&] { return sentTo(kScores).size() == 2 && sentTo("/11").size() == 2; }));
    settle(0.3f);
    EXPECT_TRUE(Log::contains(R"(A ranking's row has no profile id: "..")"));
    for (const auto& request : server.received()) {
        EXPECT_THAT(request.path, testing::AnyOf("/me/permissions", "/me", "/me/friends", "/10", "/11", kScores))
            << request.query;
    }
}

TEST_F(OnlineTest, TheArenaSaysSoWhenItsOpponentCannotBeHad) {
    signedIn();
    // Longer than the 0.1 seconds after which the loop first looks, so the message can be shown to
    // wait for the failure.
    constexpr std::chrono::milliseconds kBrief{300};
    const std::vector<std::pair<std::string, LoopbackServer::Reply>> failures{
        {"an error status", {.status = 500, .body = "oops", .delay = kBrief}},
        {"a reply cut off", {.body = "3|2|1|0|0|4|0.25,Rival,7,500|400|300|200|100", .delay = kBrief, .cutOff = true}},
        {"JSON", {.body = R"({"look": "3|2|1", "name": "Rival"})", .delay = kBrief}},
        {"no answer", {.body = "3|2|1|0|0|4|0.25,Rival,7,500|400|300|200|100", .delay = std::chrono::seconds(30)}},
    };
    for (const auto& [what, reply] : failures) {
        server.answer(kGetDuck, reply);
        open("Arena");
        click("enter");
        settle(0.1f);
        EXPECT_THAT(texts(), Not(Contains(kArenaUnreachable))) << what << ", while the duck is on its way";
        EXPECT_TRUE(waitForServer([] { return testing::Value(texts(), Contains(kArenaUnreachable)); },
                                  LoadOpponents::kOpponentWaitSeconds + 2))
            << what;
        EXPECT_FALSE(scene().find<Opponent>()) << what;
    }
    // After the failures a good reply must show its opponent, with no message left over from
    // before.
    server.answer(kGetDuck, {.body = "3|2|1|0|0|4|0.25,Rival,7,500|400|300|200|100"});
    open("Arena");
    click("enter");
    ASSERT_TRUE(waitForServer([] { return testing::Value(texts(), Contains("Rival")); }));
    EXPECT_THAT(texts(), Not(Contains(kArenaUnreachable)));
}

TEST_F(OnlineTest, ALongFriendsListIsLoadedAFewPicturesAtATime) {
    std::string friends;
    for (int id = 100; id < 140; ++id) {
        friends += fmt::format(R"({}{{"id": "{}", "name": "F{}"}})", friends.empty() ? "" : ",", id, id);
        // The short delay keeps each picture request open long enough for several to overlap,
        // which is what the server's count of simultaneous requests measures.
        server.answer(fmt::format("/{}", id), picture(std::to_string(id), std::chrono::milliseconds(40)));
    }
    serveFriends("[" + friends + "]");
    server.answer("/10", picture("10"));
    connectInTheArena();
    ASSERT_TRUE(waitForServer([] { return ZEPFacebook::success; }));
    // Forty friends and the player, who comes last, so index 39 is friend 139.
    EXPECT_EQ(ZEPFacebook::friendlist.size(), 41U);
    EXPECT_EQ(ZEPFacebook::friendlist[39].url, "http://p/139");
    // At least two at once shows that the pictures aren't fetched one by one; the upper bound is
    // the login's own limit.
    EXPECT_GE(server.mostAtOnce(), 2);
    EXPECT_LE(server.mostAtOnce(), static_cast<int>(ZEPFacebook::kPicturesAtOnce));
    settle(0.2f);
    click("enter");
    settle(0.2f);
    const std::string list = scene().findNamed("friends")->get<Label>().text();
    // Nine names fit, and the tenth line is the ellipsis that stands for the rest.
    EXPECT_EQ(list, "\nF100\nF101\nF102\nF103\nF104\nF105\nF106\nF107\nF108\n…") << "as many as the list holds";
}

TEST_F(OnlineTest, AServersLongTextsAreCutBeforeTheyReachALabel) {
    const std::string huge(1'000'000, 'w');
    // Cut means that the text ends in an ellipsis and that the whole label, ellipsis included,
    // stays within the limit.
    const auto isCut = [](const Label& label, int characters) {
        return label.plainText().ends_with("…") && label.characterCount() <= characters;
    };
    serveFriends(Json::array({{{"id", "11"}, {"name", "Ann" + huge}}}).dump(), "Pud" + huge);
    // The player's own picture is held back for 600 ms, which keeps the login open and the report
    // on screen long enough to be measured.
    server.answer("/10", picture("10", std::chrono::milliseconds(600)));
    server.answer("/11", picture("11"));
    server.answer(kGetDuck, {.body = "3|2|1|0|0|4|0.25,Rival" + huge + ",7,500|400|300|200|100"});
    connectInTheArena();
    const Label& report = scene().findNamed("report")->get<Label>();
    ASSERT_TRUE(waitForServer([&] { return sentTo("/10").size() == 1; }));
    settle(0.1f);
    EXPECT_TRUE(isCut(report, ServerText::kReportCharacters)) << report.characterCount() << " in the report";
    ASSERT_TRUE(waitForServer([] { return ZEPFacebook::success; }));
    settle(0.1f);
    const Label& greeting = scene().findNamed("goAhead")->get<Label>();
    EXPECT_THAT(greeting.text(), HasSubstr("Go ahead Pudwww"));
    EXPECT_THAT(greeting.text(), HasSubstr("…, the world is waiting to battle!"));
    // The bound covers the fixed words of the greeting and the cut name together.
    EXPECT_LT(greeting.characterCount(), 80);
    click("enter");
    ASSERT_TRUE(waitForServer([] { return static_cast<bool>(scene().find<Opponent>()); }));
    EXPECT_TRUE(isCut(*scene().find<Opponent>()->playerNameText, ServerText::kNameCharacters));
    const Label& list = scene().findNamed("friends")->get<Label>();
    EXPECT_THAT(list.text(), testing::StartsWith("\nAnnwww"));
    // There are two lines, Ann's and the player's: at most two names of full length and the two
    // line breaks before them.
    EXPECT_LT(list.characterCount(), 2 * ServerText::kNameCharacters + 3);

    server.answer(kScores, {.body = "3/8,11|9" + huge});
    // Replaces the earlier picture reply for the same path, so the lookup for the ranking gets the
    // long name.
    server.answer("/11", {.body = Json{{"name", "Ann" + huge}}.dump()});
    endGrandDojoRun();
    const Object& rows = *GameEnder::inScene().scores;
    // The second request to "/11" is the name lookup. The row exists before its name arrives, so
    // the cut name is waited for separately below.
    ASSERT_TRUE(waitForServer([&] { return rows.children().size() == 2 && sentTo("/11").size() == 2; }));
    const Object& row = *rows.children().at(1);
    EXPECT_TRUE(waitForServer([&] { return isCut(row.child("name").get<Label>(), ServerText::kNameCharacters); }))
        << "the name that was looked up";
    EXPECT_TRUE(isCut(row.child("score").get<Label>(), ServerText::kScoreCharacters));
}

TEST_F(OnlineTest, AStoreBoardShowsItsOwnRanksAndNames) {
    auto boards = std::make_unique<MemoryLeaderboards>("Me");
    // With the player's best of 120 between 500 and 50, the place is 2 of 3, one player ahead,
    // which makes the 33% below.
    boards->add("FarmPower", "Ada", 500);
    boards->add("FarmPower", "Bea", 50);
    Leaderboards::use(std::move(boards));
    endGrandDojoRun();
    GameEnder::inScene().SubmitScoreToSteam();
    wait(0.2f);
    // The player's row comes first on its own and again at its place in the board, with names
    // taken from the board and no lookup needed.
    EXPECT_THAT(rowsOf(*GameEnder::inScene().scores), ElementsAre("2.Me", "1.Ada", "2.Me", "3.Bea"));
    EXPECT_THAT(GameEnder::inScene().topPercentGlobally->text(), HasSubstr("(Top 33% globally)"));
}

}  // namespace
}  // namespace mire
