/*
 * Builds the arena's scene and wires its parts together; the behaviours attached here do the rest.
 * A host with a speech bubble stands on one side, and on the other two groups share a place: the
 * connect and enter buttons, and the hidden lobby with an opponent's card and the list of friends.
 * `Arena` holds references to these and switches between them as the connection succeeds and the
 * player enters. The connection and the `Arena` sit on the camera and must exist first, since the
 * builders write into both.
 */
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/scene.h"
#include "look/animation_avatar.h"
#include "look/duck.h"
#include "shell/backdrop.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"
#include "training/online/arena.h"
#include "training/online/social.h"
#include "training/trainer.h"

namespace mire {
namespace {

constexpr Vec3 kHostFeet{-4.3f, -3.1f, 0}, kBubblePlace{-2.6f, 1.9f, -1};
constexpr Vec2 kBubbleSize{6.4f, 2.6f}, kCardSize{3.6f, 4.6f}, kFriendListSize{2.4f, 4.6f};

/// The name and the level stand on a plate under the duck's feet, where no hat reaches, however tall.
constexpr Vec2 kPlateSize{kCardSize.x - 0.4f, 1.05f};
// The plate reaches from -2.125 to -1.075, which keeps it inside the card's lower edge at -2.3 and
// just under the duck's feet at -0.9. A change to one of these heights needs the others checked.
constexpr float kPlateY = -1.6f, kCardDuckFeetY = -0.9f, kCardDuckScale = 0.8f;

// Only a recipe: it runs when `LoadOpponents` has a duck to show. The name and the level stay
// empty until `Opponent::Init` fills them.
Template opponentCard() {
    return {"opponent", [](Object& card) {
                addCard(card, "card", {}, kCardSize);
                auto& opponent = card.attach<Opponent>();
                opponent.duck = makeDuck(card.add("duck", {0, kCardDuckFeetY, -0.5f}).scaled(kCardDuckScale),
                                         {.facing = Facing::left});
                Object& plate = addInset(card, "plate", Depth::raised({0, kPlateY}), kPlateSize);
                // The name is another player's own text, so it is set plain, as the greeting is.
                opponent.playerNameText = addLabel(plate, "name", {0, 0.2f}, "",
                                                   {.size = 0.38f, .box = {kPlateSize.x - 0.3f, 0.5f}, .plain = true});
                opponent.playerLevelText =
                    addLabel(plate, "level", {0, -0.25f}, "", bodyText({kPlateSize.x - 0.3f, 0.4f}, 0.28f));
                card.with<Animate>(Tween::popIn(0.3f));
            }};
}

/// The host and the bubble in which it greets, asks the player to connect, or wishes luck.
void addHost(Scene& scene, Arena& arena) {
    makeDuck(scene.add("host", kHostFeet).scaled(1.1f), {.look = trainerLook(Worlds::CITY)});
    Object& bubble = scene.add("welcome", kBubblePlace).with<Sprite>("ui/bubble", kBubbleSize);
    bubble.add("tail", {-1.3f, -kBubbleSize.y / 2}).with<Sprite>("ui/bubbleTail");
    bubble.with<Animate>(Tween::popIn(0.25f));
    arena.welcomeBubble = bubble;
    const TextStyle speech = bodyText(kBubbleSize - Vec2{0.8f, 0.7f}, 0.44f);
    // This text and the greeting lie on the same spot in the bubble, so only one may be active.
    // `Arena::greet()` swaps them once the player is connected.
    arena.noFacebookBubble = addLabel(bubble, "connectFirst", {}, Word::connectToFacebookToSeeRank, speech).object();
    // It holds the first name that the social network gives.
    TextStyle greeting = speech;
    greeting.plain = true;
    arena.welcomeText = addLabel(bubble, "goAhead", {}, "", greeting);
    arena.facebookBubble = arena.welcomeText->object();
    arena.facebookBubble->setActive(false);
}

void addLobby(Scene& scene, Arena& arena, ZEPFacebook& online) {
    Object& connect = scene.add("connectFacebook", {3.6f, -1.5f, -1});
    arena.connectFacebook = connect;
    addButton(connect, "connect", {0, 0.9f},
              {.text = Word::connectToFacebookForRankings, .color = ButtonColor::blue, .size = {5.6f, 1.12f}})
        .attach<ClickToConnectFacebook>()
        .welcomeBubble = arena.welcomeBubble;
    // The click comes long after this function has returned, so the handler keeps a `Ref` of its
    // own.
    const Ref<Arena> lobby = arena;
    arena.enterButton = addButton(connect, "enter", {0, -0.6f}, {.text = Word::enter, .color = ButtonColor::green},
                                  [lobby] { lobby->Enter(); });
    // Hidden until `Arena::greet()` has a connected player to let in.
    arena.enterButton->setActive(false);
    // Outside the bubble, so that it can be read while a connection attempt has the bubble hidden.
    // `greet()` empties it on success.
    online.report = addLabel(connect, "report", {0, -1.85f}, "",
                             {.size = 0.28f, .color = Palette::kCream, .box = {6, 1}, .plain = true});

    // Below the host's bubble, and inside the narrowest view.
    Object& main = scene.add("main", {3.2f, -1.5f, -1}).inactive();
    arena.main = main;
    auto& loader = main.attach<LoadOpponents>();
    loader.opponent = opponentCard();
    // Around `main`, the card spans -3.1 to 0.5 and the friend list 0.6 to 3, which leaves a gap
    // of 0.1. Widening either means moving one of them.
    loader.cards = main.add("cards", {-1.3f, 0});
    // It has the size and the place of an opponent's card because it appears instead of one.
    Object& unreachable = addCard(*loader.cards, "unreachable", {}, kCardSize).inactive();
    addLabel(unreachable, "text", {}, Translator::GetTranslation("arenaUnreachable"),
             bodyText(kCardSize - Vec2{0.6f, 0.8f}, 0.4f));
    loader.unreachable = unreachable;
    Object& list = addCard(main, "friendList", {1.8f, 0}, kFriendListSize);
    addLabel(list, "heading", {0, 1.75f}, Word::facebookFriends, bodyText({kFriendListSize.x - 0.3f, 0.6f}, 0.4f));
    auto& friends = main.attach<facebookfriendlist>();
    friends.mfb = online;
    // The list begins with a line break, which leaves the heading its own line. A name keeps to its line, so that a
    // long one is not read as two friends.
    friends.outputtext = addLabel(list, "friends", {0, -0.25f}, "",
                                  {.size = 0.3f,
                                   .verticalAlign = VerticalAlign::top,
                                   .box = {kFriendListSize.x - 0.3f, kFriendListSize.y - 0.5f},
                                   .wrap = false,
                                   .plain = true});
}

}  // namespace

void buildArena(Scene& scene) {
    addBackdrop(scene, "battle/grand");
    auto& online = scene.camera().object().attach<ZEPFacebook>();
    auto& arena = scene.camera().object().attach<Arena>();
    arena.mfb = online;
    // The host comes before the lobby: `addLobby` copies `arena.welcomeBubble` into the connect
    // button, and only `addHost` sets it.
    addHost(scene, arena);
    addLobby(scene, arena, online);
    // The buttons need the connection before they start, since `ClickToConnectFacebook::start()`
    // uses it straight away for a player who is already logged in.
    for (const Ref<ClickToConnectFacebook>& button : scene.findAll<ClickToConnectFacebook>()) button->mfb = online;
    addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "Overworld");
}

}  // namespace mire
