/*
 * Lets a tester drive the social-network wrapper from three buttons. Logging in sets
 * `facebookmonitor`, and update() then polls the wrapper's shared state until it reports success.
 * At that point it makes one card per friend and starts a picture download for each. Scores arrive
 * separately through a callback and find their card by its name, so they show only after the cards
 * exist.
 */
#include "debug/social_test_page.h"

#include "debug/debug_scenes.h"
#include "engine/draw/cut_text.h"
#include "engine/draw/label.h"
#include "engine/draw/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/system/http.h"
#include "shell/widgets/widgets.h"
#include "training/online/server_text.h"
#include "training/online/social.h"

namespace mire {
namespace {

constexpr Vec2 kCardSize{2.6f, 0.9f};
constexpr float kPictureSide = 0.7f;

// The labels start empty and are filled by child name in update() and _ScoreUPDATE, so those names
// must match. The collider starts as a trigger and turns solid on the copies.
Template card() {
    return {
        "friend", [](Object& friendCard) {
            friendCard.with<Sprite>("ui/cardWhite", kCardSize).with<BoxCollider>(kCardSize, kTrigger);
            friendCard.add("picture", {-0.85f, 0, -0.01f}).with<Sprite>("ui/slot", Vec2{kPictureSide, kPictureSide});
            const TextStyle small{.size = 0.22f, .align = Align::left, .box = {1.6f, 0.28f}, .plain = true};
            addLabel(friendCard, "friendname", {0.45f, 0.25f}, "", small);
            addLabel(friendCard, "id", {0.45f, 0}, "", small);
            addLabel(friendCard, "score", {0.45f, -0.25f}, "", small);
        }};
}

}  // namespace

void TestFacebook::Button_Facebook_Click() {
    facebookmonitor = true;
    facebookWrapper->Init();
}

void TestFacebook::Button_SendScore_Click() { facebookWrapper->SendScore(100); }

void TestFacebook::Button_GetScore_Click() {
    // The reply may come after the page is gone, so the callback holds a Ref and tests it before
    // use.
    const Ref<TestFacebook> self = *this;
    facebookWrapper->LoadScore([self](const std::string& name, const std::string& id, const std::string& score) {
        if (self) self->_ScoreUPDATE(name, id, score);
    });
}

void TestFacebook::_ScoreUPDATE(const std::string&, const std::string& id, const std::string& score) {
    // Relies on the name that update() gives each card. A score for a friend without a card is
    // dropped.
    if (const Ref<Object> found = scene().findNamed("friend_" + id)) {
        found->child("score").get<Label>().setText("score: " + cutText(score, ServerText::kScoreCharacters));
    }
}

void TestFacebook::update() {
    if (!facebookmonitor) return;
    // While the login is watched, the button can be pressed only if the wrapper allows a retry.
    Facebook_Button->setInteractable(facebookWrapper->retry);
    if (!ZEPFacebook::success) return;
    for (int i = 0; const ZEPFacebook::Friend& entry : ZEPFacebook::friendlist) {
        // The origin is at (-12.5, -2.4), so adding 12 to 13 puts the cards between x = -0.5 and
        // 0.5. Each is one unit above the last, more than the card height of 0.9: the fourth hangs
        // at y = 0.6.
        const Vec3 place = friendObject->position() + Vec3{Random::range(12, 13), static_cast<float>(i++), -0.5f};
        Object& copy = instantiate(friendCard, place);
        copy.child("friendname").get<Label>().setText(cutText(entry.name, ServerText::kNameCharacters));
        copy.child("id").get<Label>().setText(entry.id);
        copy.get<BoxCollider>().setTrigger(false);
        copy.name = "friend_" + entry.id;
        startRoutine(LoadFBImage(copy, entry.url));
    }
    // Ends the watch; otherwise each later frame would drop another full set of cards.
    facebookmonitor = false;
}

// A card whose picture does not come keeps its empty frame.
Routine TestFacebook::LoadFBImage(Ref<Object> card, std::string url) {
    // `card` and `url` are parameters by value, because the routine runs on after the loop that
    // started it has moved to the next friend.
    const HttpRequest download({.url = url});
    co_await download.finished();
    // The card can be destroyed during the download, so it is tested again after the wait.
    if (!card) co_return;
    if (!download.failed()) {
        Texture picture = Texture::decode(download.text());
        if (picture) {
            Sprite& sprite = card->child("picture").get<Sprite>();
            sprite.image = picture;
            sprite.size = Vec2{kPictureSide, kPictureSide};
        }
    }
    // Added only now, so a card hangs in place until its download ends and then falls to the
    // floor. This also happens when the download fails.
    card->with<Rigidbody>();
    card->get<BoxCollider>().setTrigger(false);
}

void buildSocialTest(Scene& scene) {
    Object& sheet = addDebugSheet(scene, "Social network");
    auto& page = sheet.attach<TestFacebook>();
    auto& wrapper = sheet.attach<ZEPFacebook>();
    wrapper.report = addLabel(sheet, "report", {0, -2.9f}, "", {.size = 0.24f, .box = {11.5f, 1.2f}, .plain = true});
    page.facebookWrapper = wrapper;
    page.friendCard = card();
    page.friendObject = scene.add("friendOrigin", {-12.5f, -2.4f});
    scene.add("floor", {0, -3.4f}).with<BoxCollider>(Vec2{12, 0.2f});

    // The buttons capture this Ref, not the page itself.
    const Ref<TestFacebook> rules = page;
    // update() uses this reference unchecked once a login has begun.
    page.Facebook_Button =
        addButton(sheet, "login", {-4, 2.4f}, {.text = "Log in", .color = ButtonColor::blue}, [rules] {
            rules->Button_Facebook_Click();
        }).get<Button>();
    addButton(sheet, "sendScore", {0, 2.4f}, {.text = "Send 100", .color = ButtonColor::green},
              [rules] { rules->Button_SendScore_Click(); });
    addButton(sheet, "getScores", {4, 2.4f}, {.text = "Load scores", .color = ButtonColor::yellow},
              [rules] { rules->Button_GetScore_Click(); });
}

}  // namespace mire
