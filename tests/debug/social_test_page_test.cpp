/*
 * Runs the social page against a scripted local server. The answers are set up first, then clicks
 * on the page send the requests, and waitForServer steps until the replies have shown their
 * effect.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "shell/widgets/button.h"
#include "support/online_game_test.h"

namespace mire {
namespace {

using SocialTestPage = OnlineGameTest;

TEST_F(SocialTestPage, FriendsFallInAsCardsAndTakeTheirScores) {
    server.answer("/me/permissions", {.body = "{}"});
    server.answer("/me", {.body = R"({"id": "10", "name": "Puddle"})"});
    server.answer("/me/friends", {.body = R"({"data": [{"id": "11", "name": "Ann"}]})"});
    // Both the player, 10, and the friend, 11, get a profile whose picture address leads back to
    // this server. Doubled braces are literal ones for fmt.
    for (const char* id : {"11", "10"}) {
        server.answer(std::string("/") + id,
                      {.body = fmt::format(R"({{"id": "{0}", "picture": {{"data": {{"url": "{1}/pic{0}"}}}}}})", id,
                                           server.address())});
    }
    // This is no image, so the card of 11 has to appear without a usable picture.
    server.answer("/pic11", {.body = "no picture here"});
    // User 99 is not among the friends, so the score of 7 belongs to no card.
    server.answer("/77/scores", {.body = R"({"data": [{"score": "42", "user": {"id": "11", "name": "Ann"}},
                                                      {"score": "7", "user": {"id": "99", "name": "Nobody"}}]})"});
    open("SocialTest");
    click("getScores");
    // Gives a wrongly sent request the time to arrive before the check that there is none.
    settle(0.2f);
    EXPECT_TRUE(sentTo("/77/scores").empty()) << "nothing is asked before the login";

    click("login");
    // The button locks within the click, so a second login cannot be started while the first is
    // under way.
    EXPECT_FALSE(scene().findNamed("login")->get<Button>().interactable());
    ASSERT_TRUE(waitForServer([] { return scene().findNamed("friend_10") && scene().findNamed("friend_11"); }));
    // The body may come later than the card, so it is waited for separately.
    ASSERT_TRUE(waitForServer([] { return static_cast<bool>(scene().findNamed("friend_11")->find<Rigidbody>()); }));
    EXPECT_FALSE(scene().findNamed("login")->get<Button>().interactable());

    click("getScores");
    // Exactly one such text, so the score was neither missed nor added twice.
    ASSERT_TRUE(waitForServer([] { return texts().size() > 0 && std::ranges::count(texts(), "score: 42") == 1; }));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Ann", "Puddle", "11", "10"}));
}

}  // namespace
}  // namespace mire
