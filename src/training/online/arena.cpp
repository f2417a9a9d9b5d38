#include "training/online/arena.h"

#include "core/levels.h"
#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "look/duck.h"
#include "training/online/score_server.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {

// What the social network loaded outlives its scene, so a player who is back from an earlier visit is greeted at once.
void Arena::start() { startRoutine(greet()); }

Routine Arena::greet() {
    if (!ZEPFacebook::success) {
        co_await until([] { return ZEPFacebook::success; });
        // What the connection reported on its way is for a developer; the greeting says that it worked.
        if (mfb && mfb->report) mfb->report->setText("");
    }
    enterButton->setActive(true);
    welcomeBubble->setActive(true);
    facebookBubble->setActive(true);
    noFacebookBubble->setActive(false);
    // A profile may come without a first name, and the greeting then leaves the name out rather than a gap.
    const std::string name = cutText(ZEPFacebook::me.first_name, ServerText::kGreetingNameCharacters);
    welcomeText->setText("Go ahead" + (name.empty() ? "" : " " + name) + ", the world is waiting to battle!");
}

void Arena::update() {
    if (!mfb || !mfb->error) return;
    mfb->error = false;
    welcomeBubble->setActive(true);
}

void Arena::Enter() {
    connectFacebook->setActive(false);
    main->setActive(true);
}

void ClickToConnectFacebook::start() {
    if (!SocialNetwork::loggedIn) return;
    mfb->Init();
    welcomeBubble->setActive(false);
}

void ClickToConnectFacebook::Connect() { Log::info("connecting"); }

void ClickToConnectFacebook::connect() {
    if (done || !ZEPFacebook::instance) return;
    ZEPFacebook::instance->Init();
    welcomeBubble->setActive(false);
}

void ClickToConnectFacebook::onMouseDown() { connect(); }

void ClickToConnectFacebook::update() {
    for (const GamepadControl::Button button : associatedGamepadButtons) {
        if (GamepadControl::GetButtonDown(button)) connect();
    }
}

void LoadOpponents::start() {
    startRoutine(UploadDuck());
    startRoutine(LoadOpponent(ScoreServer::kAnyOpponent));
}

Routine LoadOpponents::UploadDuck() {
    if (ZEPFacebook::me.id.empty()) co_return;
    const auto options = ScoreServer::addDuckRequest(ZEPFacebook::me.id);
    if (!options) co_return;
    const HttpRequest request(*options);
    co_await request.finished();
    if (!ScoreServer::reportFailure(request, "Error uploading duck: "))
        Log::info("{}", cutText(request.text(), ServerText::kLogCharacters));
}

// A player who is left without an opponent is told so, whether the server failed, never answered or sent no duck.
Routine LoadOpponents::LoadOpponent(int id) {
    std::optional<HttpRequest::Options> options = ScoreServer::getDuckRequest(id);
    if (!options) co_return;
    options->timeoutSeconds = kOpponentWaitSeconds;
    const HttpRequest request(*options);
    co_await request.finished();
    if (ScoreServer::reportFailure(request, "Error downloading: ")) co_return sayUnreachable();
    Log::info("{}", cutText(request.text(), ServerText::kLogCharacters));
    const std::optional<ScoreServer::OnlineDuck> duck = ScoreServer::parseDuckReply(request.text());
    if (!duck) {
        Log::info("A malformed duck");
        co_return sayUnreachable();
    }
    instantiate(opponent, *cards).get<Opponent>().Init(duck->look, duck->name, duck->totalLevel, id);
}

void LoadOpponents::sayUnreachable() {
    if (unreachable) unreachable->setActive(true);
}

void Opponent::Init(const std::string& duckString, const std::string& playerName, int playerLevel, int facebookID) {
    duck->isPlayer = false;
    duck->loadFromString = true;
    duck->stringToLoad = duckString;
    duck->UpdateDuck();
    playerNameText->setText(cutText(playerName, ServerText::kNameCharacters));
    playerLevelText->setText("LEVEL " + std::to_string(playerLevel));
    playerID = facebookID;
}

void facebookfriendlist::start() { startRoutine(list()); }

// As many as the list holds; "…" on a last line says that there are more.
Routine facebookfriendlist::list() {
    co_await until([] { return ZEPFacebook::success; });
    const std::vector<ZEPFacebook::Friend>& friends = ZEPFacebook::friendlist;
    std::string text;
    for (std::size_t shown = 0; shown < std::min(friends.size(), kMostListed); ++shown)
        text += "\n" + cutText(friends[shown].name, ServerText::kNameCharacters);
    if (friends.size() > kMostListed) text += "\n…";
    outputtext->setText(text);
}

}  // namespace mire
