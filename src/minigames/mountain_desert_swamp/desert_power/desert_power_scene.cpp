/*
 * Builds the volleyball court and wires its three actors together. The ducks are kinematic bodies
 * with round colliders, and the ball is a physics body that carries the rules. Objects are joined
 * by references set here, but also by child names, child order and the "Duck" tag, which the rules
 * look up while playing, so changes to these must be made on both sides. Two small behaviours fit
 * the camera to the court and mark a ball that has flown out at the top.
 */
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/mountain_desert_swamp/desert_power/desert_power.h"
#include "shell/backdrop.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Tuning. The jump rises about 2.9 units and lasts a little over half a second.
constexpr float kPlayerGravity = 0.022f, kPlayerJump = 0.36f;
// The ball's top speed replaces the default of 14 in Volleyball.
constexpr float kBallMaxSpeed = 12.5f, kBallRadius = 0.5f;
constexpr PhysicsMaterial kBallMaterial{.friction = 0.3f, .bounciness = 0.72f};

// Layout
constexpr float kFeetY = Court::kGroundY - Court::kFeetBelowBody;
constexpr float kPlayerStartX = -5.6f, kOpponentStartX = 4.5f;
/// A duck is round, to aim with, with a little flat crown to balance the ball on.
constexpr float kBodyRadius = 0.78f, kBodyLift = 0.15f;
constexpr Vec2 kCrownSize{0.6f, 0.3f};
constexpr float kNetTop = -1.45f, kNetWidth = 0.36f;

/// Fits the court to the view: all of it at 4:3, and more sand to the sides where the view is wider.
class DesertPowerCameraZoom : public Behaviour {
public:
    void update() override {
        constexpr float kLeastSize = 5.4f, kCourtHalfWidth = 9.6f;
        // At 4:3 this gives 9.6 / 1.333 = 7.2, so the full court width just fits; at 2:1 it would
        // be 4.8, and the least size of 5.4 takes over.
        object().get<Camera>().orthographicSize = std::max(kLeastSize, kCourtHalfWidth / Screen::aspect());
    }
};

/// Points up at the ball from the top of the view while the ball is above it.
class BallMarker : public Behaviour {
public:
    Ref<Object> ball;

    explicit BallMarker(Ref<Object> watched) : ball(watched) {}

    void lateUpdate() override {
        // Below the frame's corners, which take the top 1.8 of the view.
        constexpr float kInset = 2.1f;
        const Camera& camera = Camera::main();
        const Vec2 top = camera.viewportToWorld({0, 1});
        const Vec3 place = ball->position();
        const bool above = place.y > top.y;
        // Switches the arrow and not the marker itself, which stays active and goes on watching
        // the ball.
        object().child(0).setActive(above);
        // Follows the ball's x only; with the view's top at 5.4, the arrow stays at 3.3.
        if (above) object().setPosition({place.x, top.y - kInset, object().position().z});
    }
};

// The object's position is the duck's body, which the rules move; the picture hangs one unit lower
// so that its feet meet the sand. The tag is what the ball's collision callbacks test for.
Object& addCourtDuck(Scene& scene, std::string name, float x, const DuckOptions& options) {
    Object& duck = scene.add(std::move(name), {x, Court::kGroundY, 0});
    duck.tagged("Duck").with<Rigidbody>(BodyType::kinematic);
    duck.with<CircleCollider>(kBodyRadius, ColliderOptions{.offset = {0, kBodyLift}});
    makeDuck(duck.add("duck", {0, -Court::kFeetBelowBody}).scaled(Court::kDuckScale), options);
    return duck;
}

void addNet(Scene& scene) {
    Object& net = scene.add("net", {0, kFeetY, 0.5f}).with<Sprite>("games/desert_power/net");
    const float height = kNetTop - kFeetY;
    // The height is -1.45 + 4.15 = 2.7, so the box is centred 1.35 above the feet. The round tape
    // adds another 0.18 on top, so a ball coming down there finds no flat ledge.
    net.add("mesh", {0, height / 2}).with<BoxCollider>(Vec2{kNetWidth, height});
    net.add("tape", {0, height}).with<CircleCollider>(kNetWidth / 2);
}

Label& addBonusText(Scene& scene, std::string name, Color color) {
    // The Animate belongs on the holder, since showBonus() moves and replays the label's parent.
    // Until then the text waits below the court with an alpha of 0.
    Object& holder =
        scene.add(std::move(name), {0, -20, -2}).with<Animate>(Tween::popIn(0.35f).on(Tween::Events::none));
    Label& text = addLabel(holder, "text", {}, "", outlinedText(0.55f, {6, 1}, color));
    text.color.a = 0;
    return text;
}

Object& addCountdown() {
    Object& countdown = hud(Anchor::centre).add("countdown", {0, 0.6f});
    // "go" has to be added first: it becomes child 0, and each digit then has its own value as its
    // index, as Countdown() expects.
    countdown.add("go").with<Sprite>("games/desert_power/whistle").with<Animate>(Tween::popIn()).inactive();
    for (const char* digit : {"1", "2", "3"}) {
        Object& holder = countdown.add(digit).with<Animate>(Tween::popIn());
        addLabel(holder, "text", {}, digit, outlinedText(1.8f, {3, 2.4f}, Palette::kYellow));
        holder.setActive(false);
    }
    return countdown;
}

}  // namespace

void buildDesertPower(Scene& scene) {
    // The bands match the touch regions that VolleyballPlayer reads: the first quarter runs left,
    // the second runs right and the other half jumps.
    addTrainingFrame(scene, {.touchBands = {{0, 0.25f, 180}, {0.25f, 0.5f, 0}, {0.5f, 1, 90}}});
    scene.camera().object().with<DesertPowerCameraZoom>();
    // Shifts the backdrop so that its painted ground lies at the height of the ducks' feet.
    addBackdrop(scene, "games/desert_power").object().setPosition({0, kFeetY - Backdrop::kGroundY, 0});
    addNet(scene);

    Object& player = addCourtDuck(scene, "player", kPlayerStartX, {.state = "stand_side"});
    // Only the player's duck has a crown: on it the opponent would juggle the ball straight up for ever.
    const float crown = kBodyLift + kBodyRadius + 0.02f - kCrownSize.y / 2;
    // The crown's centre is 0.15 + 0.78 + 0.02 - 0.15 = 0.8 above the body, so its flat top at
    // 0.95 stands 0.02 clear of the round collider.
    player.add("crown", {0, crown}).tagged("Duck").with<BoxCollider>(kCrownSize);
    auto& rules = player.attach<VolleyballPlayer>();
    rules.gravity = kPlayerGravity;
    rules.jumpPower = kPlayerJump;
    rules.duck = player.child("duck").get<AnimationControl>();

    Object& opponent = addCourtDuck(scene, "opponent", kOpponentStartX,
                                    {.look = DuckLook{}, .facing = Facing::left, .state = "stand_side"});
    auto& npc = opponent.attach<VolleyballNPC>();
    npc.duck = opponent.child("duck").get<AnimationControl>();
    npc.look = opponent.child("duck").get<AnimationAvatarNoXML>();

    Object& ball = scene.add("ball", {Court::kServe, -0.5f});
    // Gravity stays off until the countdown serves the ball. Continuous collision keeps a fast
    // ball from passing through thin colliders between two steps.
    ball.with<Rigidbody>(
        BodyOptions{.gravityScale = 0, .freezeRotation = true, .continuous = true, .material = kBallMaterial});
    ball.with<CircleCollider>(kBallRadius);
    // The rules find this child by the name "look", to turn it and to replay its Animate at each
    // serve.
    ball.add("look").with<Sprite>("games/desert_power/ball").with<Animate>(Tween::popIn(0.5f).on(Tween::Events::none));
    auto& volleyball = ball.attach<Volleyball>();
    volleyball.maxSpeed = kBallMaxSpeed;
    volleyball.trail = ball.add("trail", {0, 0, 0.1f}).attach<Trail>(0.18f, 0.6f, Color::hex(0xfff1d6));
    // The two refer to each other: the rules set the opponent's speed and look, and the opponent
    // follows the ball.
    volleyball.npc = npc;
    npc.ball = ball;
    volleyball.countdown = addCountdown();
    scene.add("marker", {0, 0, -2})
        .with<BallMarker>(ball)
        .add("arrow")
        .rotated(90)
        .with<Sprite>("ui/arrow")
        .scaled(0.6f);
    // Starts empty, as Volleyball::update() writes the level into it every frame.
    volleyball.levelText = addLabel(hud(Anchor::top), "level", {0, -0.55f}, "", outlinedText(0.5f, {3.4f, 0.6f}));
    volleyball.scoreText =
        addLabel(hud(Anchor::top), "score", {0, -1.25f}, "0", outlinedText(0.7f, {3.4f, 0.8f}, Palette::kYellow));
    volleyball.niceShotText = addBonusText(scene, "niceShot", Palette::kYellow);
    volleyball.balanceText = addBonusText(scene, "balance", Color::hex(0x9ff0ff));
}

}  // namespace mire
