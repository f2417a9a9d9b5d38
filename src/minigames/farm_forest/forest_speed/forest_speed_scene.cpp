/*
 * Builds the sorting game's scene: the controller with its tuning and drop templates, two wheels,
 * two baskets and the duck. The templates describe how a ball, a coin and a catch effect are put
 * together, and the controller turns the first two into pools. The helpers for baskets and wheels
 * return the behaviour they attach, so that the builder can link all of them to the player's
 * input. One colour table feeds both the controller and the bands' first tint. The controller's
 * fields have to be filled before its awake runs, since that copies them.
 */
#include <algorithm>

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/farm_forest/forest_speed/forest_speed.h"
#include "shell/backdrop.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Layout. The baskets stand 3 units in from the sides of the view, as the balls fall; the wheels stand on the inner
// side of their baskets, and the sorter between them.
constexpr float kWheelInset = 5.3f, kWheelY = -0.75f;
/// In a 4:3 view the inset would bring the wheels against the duck.
constexpr float kLeastWheelX = 2.15f;
constexpr Vec3 kDuckFeet{0, -2.55f, 0};
constexpr float kDuckScale = 0.8f;
/// Drawn in front of the balls, which fall at z = -1, and behind them.
constexpr float kBasketFrontZ = -1.5f, kBasketBackZ = 0.5f;
// The small negative z puts the sign in front of the band, as a lower z is nearer to the viewer.
constexpr Vec3 kBandMark{0, -0.26f, -0.1f};

// Tuning
constexpr float kFinalFrequency = 3.2f, kSecondsToFinalFrequency = 100;
// About three drops in ten are coins.
constexpr float kCoinChance = 0.3f;
// Balls fall at a steady speed, while coins are pulled down by a reduced gravity and gather speed.
constexpr float kBallSpeed = 5.5f, kCoinGravity = 0.6f;

// Listed in the order of `FS_Color`, whose value is used as the index.
constexpr std::array<Color, 4> kDisplayColours{Color::hex(0xe5564b), Color::hex(0x4a9fe0), Color::hex(0x6cc04a),
                                               Color::hex(0xffd23e)};

// A single burst that removes itself when done. It carries no tint, because `FS_Ball::land`
// colours the emitters with the basket's colour.
Template collectTemplate() {
    return {"collect", [](Object& effect) {
                effect.with<ParticleEmitter>(ParticleOptions{.images = {"fx/star", "fx/dot"},
                                                             .burst = 14,
                                                             .destroyWhenDone = true,
                                                             .radius = 0.2f,
                                                             .direction = 90,
                                                             .spread = 150,
                                                             .lifetime = {0.35f, 0.7f},
                                                             .speed = {2.5f, 5.5f},
                                                             .size = {0.18f, 0.38f},
                                                             .spin = {-300, 300},
                                                             .gravity = 9,
                                                             .drag = 1.5f});
            }};
}

Template ballTemplate() {
    return {"ball", [](Object& ball) {
                FS_Ball& rules = ball.attach<FS_Ball>();
                rules.renderer = ball.attach<Sprite>("games/forest_speed/ball");
                // The red sign only fills the place until `Setup` puts in the one for the ball's
                // colour.
                rules.mark = ball.add("mark", {0, 0, -0.01f}).attach<Sprite>("games/forest_speed/markRed");
                // Without gravity the ball keeps the velocity that `Setup` gives it, and without
                // spin its sign stays upright.
                rules.rigidbody = ball.attach<Rigidbody>(BodyOptions{.gravityScale = 0, .angularVelocity = 0});
                rules.collectFX = collectTemplate();
                rules.start_speed = kBallSpeed;
            }};
}

// Carries `FS_Coin` in place of `FS_Ball`, so it is never given a colour and pays on either side.
Template fallingCoinTemplate() {
    return coinTemplate().with<Rigidbody>(BodyOptions{.gravityScale = kCoinGravity}).with<FS_Coin>();
}

// `side` is just a sign, -1 or 1: `FS_Basket::awake` reads which half the basket is in and then
// moves it to its place near the edge.
FS_Basket& addBasket(Scene& scene, std::string name, float side) {
    Object& basket = scene.add(std::move(name), {side, FS_Basket::y_pos, 0});
    auto& rules = basket.attach<FS_Basket>();
    basket.add("back", {0, 0, kBasketBackZ}).with<Sprite>("games/forest_speed/basketBack");
    Object& front = basket.add("front", {0, 0, kBasketFrontZ}).with<Sprite>("games/forest_speed/basketFront");
    // It shows the colour of its wheel at rest from the first frame on.
    const FS_Color first = FS_Wheel::colours[0];
    // `renderer` is the band alone, so a change of colour leaves the rest of the basket as drawn.
    rules.renderer = front.add("band", {0, 0, -0.05f})
                         .attach<Sprite>("games/forest_speed/basketBand", kDisplayColours[static_cast<int>(first)]);
    rules.mark = front.add("mark", kBandMark).attach<Sprite>(markOf(first));
    return rules;
}

FS_Wheel& addWheel(Scene& scene, std::string name, float x) {
    Object& stand = scene.add(std::move(name), {x, kWheelY, 0.5f});
    stand.add("post", {0, 0, 0.2f}).with<Sprite>("games/forest_speed/post");
    stand.add("pointer", {0, 0.97f, -0.2f}).with<Sprite>("games/forest_speed/pointer");
    // The behaviour sits on the wheel and not on the stand, so the post and the pointer keep still
    // while the wheel turns.
    return stand.add("wheel").with<Sprite>("games/forest_speed/wheel").attach<FS_Wheel>();
}

}  // namespace

void buildForestSpeed(Scene& scene) {
    // The two bands split the view at one half, as the touch regions in `FS_PlayerInput::update`
    // do; change them together.
    addTrainingFrame(scene, {.touchBands = {{0, 0.5f, 180}, {0.5f, 1, 0}}});
    addBackdrop(scene, "games/forest_speed");

    auto& game = scene.camera().object().attach<FS_LevelController>();
    // The pools are made from these templates in the controller's awake, and its colour table from
    // the four colours below.
    game.ball = ballTemplate();
    game.coin = fallingCoinTemplate();
    game.red = kDisplayColours[static_cast<int>(FS_Color::RED)];
    game.blue = kDisplayColours[static_cast<int>(FS_Color::BLUE)];
    game.green = kDisplayColours[static_cast<int>(FS_Color::GREEN)];
    game.yellow = kDisplayColours[static_cast<int>(FS_Color::YELLOW)];
    game.final_freq = kFinalFrequency;
    game.seconds_to_max_freq = kSecondsToFinalFrequency;
    game.coin_prob = kCoinChance;

    // With a half-width of 8 the wheels stand at 2.7 from the middle. With 6.67 the inset would
    // give 1.37, so the least distance of 2.15 applies.
    const float wheelX = std::max(kLeastWheelX, scene.camera().halfSize().x - kWheelInset);
    auto& input = scene.add("sorter").attach<FS_PlayerInput>();
    input.wheel_left = addWheel(scene, "wheelLeft", -wheelX);
    input.wheel_right = addWheel(scene, "wheelRight", wheelX);
    // The wheel and the basket of one side have to be linked as a pair, since a turn of the left
    // wheel colours `basket_left`.
    input.basket_left = addBasket(scene, "basketLeft", -1);
    input.basket_right = addBasket(scene, "basketRight", 1);

    Object& duck = scene.add("player", kDuckFeet).scaled(kDuckScale);
    // The clips need to include `turnLeft` and `turnRight`, which the input plays at each turn.
    makeDuck(duck, {.facing = Facing::down, .clips = "forest_speed"});
    // `FS_Ball::land` also reaches the duck through this link to show its hurt eyes.
    input.duck = duck;
}

}  // namespace mire
