/*
 * Runs a sorting game in which pooled balls and coins fall on two sides and the player turns a
 * wheel on each side to set the colour of its basket. A routine on the controller takes the drops
 * from the pools at a rising rate. Input turns a wheel and hands its colour to the basket, which
 * keeps it in a static that a ball compares with its own as it sinks in. A match pays experience,
 * while a mismatch clears the shared running flag, which stops drops and scoring. The pools,
 * colour table and spawn point are static and are filled in the controller's awake, which has to
 * run before the first drop.
 */
#include "minigames/farm_forest/forest_speed/forest_speed.h"

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_detector.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// Drops a second. A progress of 0 starts at 0.33, a drop about every 3 seconds; a progress of 1
// starts at 0.83, one about every 1.2 seconds.
constexpr float kEasiestFrequency = 0.33f, kFrequencyPerProgress = 0.5f;
// The inset also places the baskets in `FS_Basket::awake`, which keeps the balls falling onto
// their middles.
constexpr float kSpawnInset = 3, kSpawnAbove = 3;
/// Below this height a ball that is over its basket moves with it; a ball is judged this far above the basket.
constexpr float kFollowBelowY = -2, kFollowWithin = 0.1f, kJudgedAbove = 0.25f;
constexpr float kWheelEasing = 0.5f;
constexpr float kXPPerBall = 17.5f;
constexpr Vec3 kShake{0.12f, 0.12f, 0};
constexpr float kShakeSeconds = 0.2f;

}  // namespace

const char* markOf(FS_Color colour) {
    // The order has to follow `FS_Color`, whose value is the index.
    constexpr std::array<const char*, 4> kMarks{"games/forest_speed/markRed", "games/forest_speed/markBlue",
                                                "games/forest_speed/markGreen", "games/forest_speed/markYellow"};
    return kMarks[static_cast<int>(colour)];
}

// The controller

void FS_LevelController::awake() {
    instance = *this;
    start_freq = kEasiestFrequency + kFrequencyPerProgress * MiniGame::GetMiniGameProgress();
    ball_pool = GameObjectPool(ball);
    coin_pool = GameObjectPool(coin);
    cam_height = Camera::main().halfSize().y;
    cam_width = Camera::main().halfSize().x;
    ball_spawn_x = cam_width - kSpawnInset;
    ball_spawn_y = cam_height + kSpawnAbove;
    // Balls and baskets look their tint up with `at`, which throws on a missing key, so each
    // colour needs an entry here.
    color_dict = {{FS_Color::RED, red}, {FS_Color::BLUE, blue}, {FS_Color::GREEN, green}, {FS_Color::YELLOW, yellow}};
    score = 0;
}

void FS_LevelController::Init() {
    // Set before the routine starts, because `dropper` returns as soon as it finds the flag false.
    game_is_running = true;
    startRoutine(dropper());
}

void FS_LevelController::UpdateScoreBy(int points) {
    // Things still falling when the run ends add nothing to the score.
    if (!game_is_running) return;
    score += points;
    Log::info("{}", score);
}

void FS_LevelController::EndGame() {
    if (!game_is_running) return;
    Log::info("Game over with score: {}", score);
    game_is_running = false;
}

FS_Color FS_LevelController::RandomColour() { return static_cast<FS_Color>(Random::integer(0, 3)); }

// The frequency climbs in a straight line and then stays at `final_freq`. From 0.33 to 3.2 over
// 100 seconds, it is 1.765 after 50 seconds, a wait of about 0.57 seconds.
Routine FS_LevelController::dropper() {
    const float startTime = Time::sceneTime();
    float frequency = start_freq;
    while (true) {
        // Checked after each wait, so a run that ended during the wait gets no further drop.
        if (!game_is_running) co_return;
        drop();
        co_await seconds(1 / frequency);
        frequency = lerp(start_freq, final_freq, clamp01((Time::sceneTime() - startTime) / seconds_to_max_freq));
    }
}

void FS_LevelController::drop() {
    Log::info("DROPPING");
    const bool isCoin = Random::value() <= coin_prob;
    Object& dropped = (isCoin ? coin_pool : ball_pool).Take();
    const float side = Random::chance(0.5f) ? -1.f : 1.f;
    dropped.setPosition({ball_spawn_x * side, ball_spawn_y, -1});
    // `Setup` picks the basket by the ball's x, so the position has to be set first. A coin has no
    // colour and no basket to pick.
    if (!isCoin) dropped.get<FS_Ball>().Setup(RandomColour());
}

// The ball and the coin

void FS_Ball::Setup(FS_Color newColour) {
    // A reused ball may still hang from the basket it last sank into, and would slide along with
    // it.
    object().setParent({});
    colour = newColour;
    renderer->color = FS_LevelController::color_dict.at(colour);
    mark->image = markOf(colour);
    rigidbody->velocity = {0, -start_speed};
    const float x = object().position().x;
    for (const Ref<FS_Basket>& each : scene().findAll<FS_Basket>()) {
        // The ball takes the basket that stands on its own side of x = 0.
        if ((each->object().position().x < 0) == (x < 0)) basket = each;
    }
}

Color FS_Ball::GetColor(FS_Color colour) {
    const FS_LevelController& level = *FS_LevelController::instance;
    switch (colour) {
        case FS_Color::RED: return level.red;
        case FS_Color::BLUE: return level.blue;
        case FS_Color::GREEN: return level.green;
        case FS_Color::YELLOW: return level.yellow;
    }
    return Color{};
}

// Compares with the colour the basket holds, not the one its band shows: `SetColour` stores the
// new colour before the slide begins, so a late turn still counts.
bool FS_Ball::InCorrectBasket() const {
    return colour == (object().position().x > 0 ? FS_Basket::colour_right : FS_Basket::colour_left);
}

void FS_Ball::Reset() { FS_LevelController::ball_pool.Put(object()); }

void FS_Ball::update() {
    const Vec2 at = rigidbody->position();
    // From y = -2 down to the judging height of -2.95 the ball hangs from its basket, so a switch
    // in that stretch carries it along. A basket that has already slid more than 0.1 away does not
    // pick it up. The parent test keeps this to one attachment.
    if (basket && at.y <= kFollowBelowY && std::abs(basket->object().position().x - at.x) < kFollowWithin &&
        object().parent() != basket->object()) {
        object().setParent(basket->object());
    }
    if (at.y <= FS_Basket::y_pos + kJudgedAbove) land();
}

void FS_Ball::land() {
    const Vec3 at = object().position();
    if (InCorrectBasket()) {
        // The score only reaches the log; the experience is what a catch earns.
        FS_LevelController::UpdateScoreBy(1);
        Levels::IncreaseXP(Levels::Skills::speed, kXPPerBall);
        const FS_Color shown = at.x > 0 ? FS_Basket::colour_right : FS_Basket::colour_left;
        Object& effect = instantiate(collectFX, {at.xy(), at.z - 1});
        for (const Ref<ParticleEmitter>& emitter : effect.findAllInChildren<ParticleEmitter>()) {
            emitter->color = GetColor(shown);
        }
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::bubble, 1, Random::range(0.95f, 1.1f), at.x / 10);
    } else {
        // Clears the running flag first, so that neither the dropper nor the score goes on while
        // the ending plays out.
        FS_LevelController::EndGame();
        instantiate(Effects::hitSpark(), {at.xy(), at.z - 1});
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::hit);
        Camera::main().shake(kShake, kShakeSeconds);
        // The hurt look is optional: without a player input or a duck the run still ends.
        if (const Ref<FS_PlayerInput> input = scene().find<FS_PlayerInput>(); input && input->duck) {
            input->duck->get<AnimationAvatarNoXML>().showHurtEyes(true);
        }
        GameEnder::inScene().End();
    }
    Reset();
}

void FS_Coin::Reset() { FS_LevelController::coin_pool.Put(object()); }

void FS_Coin::update() {
    // A coin is taken at the basket's own height, 0.25 lower than a ball is judged, and no colour
    // is compared.
    if (object().position().y > FS_Basket::y_pos) return;
    FS_LevelController::UpdateScoreBy(1);
    CoinGUI::inScene().AddCoins(1, object().position().xy(), 1);
    Reset();
}

// The baskets and the wheels

void FS_Basket::awake() {
    cam_width = Camera::main().halfSize().x;
    side = object().position().x < 0 ? Side::LEFT : Side::RIGHT;
    const float outward = side == Side::LEFT ? -1.f : 1.f;
    startPos = {outward * (cam_width - kSpawnInset), y_pos, object().position().z};
    object().setPosition(startPos);
}

void FS_Basket::SetColour(FS_Color colour) {
    (side == Side::RIGHT ? colour_right : colour_left) = colour;
    // Two slides at once would fight over the position. The new one sets out from `startPos`,
    // wherever the stopped one had got to.
    stopAllRoutines();
    startRoutine(slide(colour));
}

// Moves 5 units outward in 0.125 seconds and back in as many. The resting place is 3 units inside
// the edge, so the middle of the basket is 2 units beyond the view when the band and mark change.
Routine FS_Basket::slide(FS_Color colour) {
    const Vec3 target = startPos + Vec3{side == Side::RIGHT ? kSlideUnits : -kSlideUnits, 0, 0};
    const float half = kSwitchSeconds / 2;
    for (float t = 0; t < half;) {
        t += Time::deltaTime();
        object().setPosition(lerp(startPos, target, clamp01(t / half)));
        co_await nextFrame();
    }
    renderer->color = FS_LevelController::color_dict.at(colour);
    mark->image = markOf(colour);
    for (float t = 0; t < half;) {
        t += Time::deltaTime();
        object().setPosition(lerp(target, startPos, clamp01(t / half)));
        co_await nextFrame();
    }
    object().setPosition(startPos);
}

void FS_Wheel::Rotate(int direction) {
    // The angle is never wrapped to 360, so the wheel keeps turning the same way instead of
    // spinning back.
    desired_rotation += static_cast<float>(direction) * 90;
    // Adding 4 keeps the remainder from going negative: index 0 turned by -1 gives 3.
    current_colour_index = (current_colour_index + direction + 4) % 4;
}

void FS_Wheel::update() {
    // From 0 towards the first target of 45 the angle goes 22.5, 33.75 and so on.
    rotation += (desired_rotation - rotation) * kWheelEasing;
    object().setLocalAngles({0, 0, rotation});
}

// The player

void FS_PlayerInput::start() {
    basket_left->SetColour(wheel_left->current_colour());
    basket_right->SetColour(wheel_right->current_colour());
}

void FS_PlayerInput::update() {
    if (Time::paused()) return;
    // The two tests are independent, so both wheels can turn in the same frame.
    if (Input::keyDown(Key::left) || TouchControl::TouchDownInRegion(0, 0.5f) || GamepadDetector::EvenButtonPushed()) {
        ShiftLeft();
    }
    if (Input::keyDown(Key::right) || TouchControl::TouchDownInRegion(0.5f, 1) || GamepadDetector::OddButtonPushed()) {
        ShiftRight();
    }
}

void FS_PlayerInput::ShiftLeft() {
    // The wheel has to turn before its colour is read. From blue the left wheel moves on to red.
    wheel_left->Rotate(1);
    basket_left->SetColour(wheel_left->current_colour());
    SFX::PlaySoundEffectWithID(SFX::SoundEffect::pinwheel, 0);
    if (duck) duck->get<AnimationControl>().gotoAndPlay("turnLeft");
}

void FS_PlayerInput::ShiftRight() {
    // This wheel turns the opposite way to the left one, so from blue it moves to green.
    wheel_right->Rotate(-1);
    basket_right->SetColour(wheel_right->current_colour());
    SFX::PlaySoundEffectWithID(SFX::SoundEffect::pinwheel, 1);
    if (duck) duck->get<AnimationControl>().gotoAndPlay("turnRight");
}

}  // namespace mire
