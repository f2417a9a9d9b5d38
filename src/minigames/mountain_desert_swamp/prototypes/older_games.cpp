/*
 * Runs four small duck games: a launch powered by holding, a sideways climb between rows, a
 * platform under falling bombs and a runner chased by a moving mark. In each, an `update` reads
 * input and moves the player, while smaller behaviours, attached at the start or to what is
 * spawned, answer collisions and triggers. Those behaviours recognise what they touch by object
 * name, so renaming an object in a scene or template changes what happens on contact. Gravity and
 * the time scale are global state here: the climber replaces gravity, and several endings stop
 * time by setting the scale to 0.
 */
#include "minigames/mountain_desert_swamp/prototypes/older_games.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "training/coin_gui.h"
#include "training/game_ender.h"

namespace mire {
namespace {

/// How far below the view a thrown duck may fall before the training ends.
constexpr float kLowestY = -7;

Object& cameraObject() { return Camera::main().object(); }

}  // namespace

// The launch

void MountainSpecial::start() {
    // The player's object reports contacts in either mode; in "mtspec" the object named "duck"
    // gets a second reporter.
    player->object().attach<playerHit>();
    if (gamemode != "mtspec") return;
    if (const Ref<Object> duck = scene().findNamed("duck")) duck->attach<playerHit>();
}

void MountainSpecial::update() {
    // Tested before the mode check, so a fall below the limit ends the training whatever
    // `gamemode` is.
    if (player->position().y < kLowestY) GameEnder::inScene().End();
    if (gamemode != "mtspec") return;

    const Ref<Object> duck = scene().findNamed("duck");
    // Holding charges `power` by 4 a second and tips the duck back by 5 degrees for each unit. The
    // lean stops at -50 degrees, when power is 10 after 2.5 seconds, but power itself goes on
    // rising to 50, after 12.5 seconds.
    if (screenpress) {
        constexpr float kPowerPerSecond = 4, kLeanPerPower = -5, kMostLean = -50, kMostPower = 50;
        power += Time::deltaTime() * kPowerPerSecond;
        if (duck) {
            const Vec3 angles = duck->localAngles();
            duck->setLocalAngles({angles.x, angles.y, std::max(kLeanPerPower * power, kMostLean)});
        }
        power = std::min(power, kMostPower);
    } else {
        // Power left over from a hold marks the first frame after release. Zeroing it below makes
        // the launch happen once, so later frames don't overwrite the flight's velocity.
        if (power > 0) {
            constexpr float kLift = 25;
            player->velocity = {power, kLift};
            if (duck) duck->setLocalAngles({duck->localAngles().x, duck->localAngles().y, 0});
        }
        power = 0;
    }
    constexpr float kLookAhead = 3;
    cameraObject().setPosition({player->position().x + kLookAhead, 0, cameraObject().position().z});
}

void MountainSpecial::playerHit::onCollisionEnter(const Collision& collision) {
    if (collision.object.name == "coin") {
        Log::info("coin+");
        collision.object.destroy();
    } else if (collision.object.name == "stand") {
        Log::info("stand hit");
        // The reporter may sit on the drawing rather than on the body, hence the search through
        // the parents. Only the sideways speed is cleared; the vertical speed stays.
        if (const Ref<Rigidbody> body = object().findInParents<Rigidbody>()) body->velocity.x = 0;
    } else {
        Log::info("dead");
    }
}

void MountainSpecial::playerHit::onTriggerEnter(Collider& other) {
    if (other.object().name != "coin") return;
    Log::info("coin+");
    collectCoin(other.object());
}

// The sideways climber

void SwampPower::awake() {
    // Gravity pulls back along the climb, towards negative x. `update` sets the velocity anew in
    // every frame, so this pull never builds up into a fall.
    Physics::gravity = {-9.8f, 0};
    player->velocity = {climbSpeed, 0};
}

void SwampPower::leftdown() {
    // The clamps here and in `rightdown` keep the state within 0 to 3, which `update` relies on to
    // index its four-entry tables.
    playerstate = std::max(playerstate - 1, 0);
    Log::info("{}", playerstate);
}

void SwampPower::rightdown() {
    playerstate = std::min(playerstate + 1, 3);
    Log::info("{}", playerstate);
}

void SwampPower::update() {
    const float middle = static_cast<float>(Screen::width()) / 2;
    const bool click = Input::mouseDown();
    if (Input::keyDown(Key::left) || (click && Input::mousePosition().x < middle)) leftdown();
    if (Input::keyDown(Key::right) || (click && Input::mousePosition().x > middle)) rightdown();

    // The pause between spawns shrinks steadily down to its minimum; the counter takes the new
    // length only when it next runs out.
    arrowCreateSpeed = std::max(arrowCreateSpeed - arrowCreateSpeedPerSec * Time::deltaTime(), arrowCreateSpeedMin);
    player->velocity = {climbSpeed, 0};
    arrowcounter -= Time::deltaTime();
    if (arrowcounter <= 0) {
        spawn();
        arrowcounter = arrowCreateSpeed;
    }

    static constexpr std::array kRowY{1.75f, 1.25f, -1.25f, -1.75f}, kRowMirror{0.4f, -0.4f, 0.4f, -0.4f};
    climby = kRowY.at(static_cast<std::size_t>(playerstate));
    mirror = kRowMirror.at(static_cast<std::size_t>(playerstate));
    Object& duck = player->object();
    const Vec3 place = duck.position();
    // Each frame covers a quarter of the remaining way to the row. Going from 1.25 to -1.25, the
    // first step is -0.625 and the next about -0.47, so the duck slides across instead of jumping.
    duck.setPosition({place.x, place.y + (climby - place.y) / 4, place.z});
    duck.setLocalScale({mirror, duck.localScale().y, duck.localScale().z});
    cameraObject().setPosition({duck.position().x + 2, cameraObject().position().y, cameraObject().position().z});
}

void SwampPower::spawn() {
    const float ahead = player->position().x + 10;
    // The draw lies between 0 and 99, so a `coinrate` of 0 never gives a coin and one of 100
    // always does. A coin takes the place of an arrow in that spawn.
    if (coinrate > static_cast<float>(Random::integer(0, 99))) {
        const float y = coinpos.at(static_cast<std::size_t>(Random::integer(0, 3)));
        instantiate(coin, Vec3{ahead, y, 0}).with<SwCoin>().with<SwRemove>();
        return;
    }
    const int type = Random::integer(0, 2);
    Object& warning = instantiate(arrow, Vec3{ahead, cameraObject().position().y, -0.5f});
    warning.setLocalAngles({0, 0, arrowrot.at(static_cast<std::size_t>(type))});
    auto& behaviour = warning.attach<SwArrow>();
    behaviour.type = type;
    behaviour.game = *this;
}

void SwampPower::SwArrow::update() {
    const float cameraX = cameraObject().position().x;
    const float x = object().position().x;
    // The warning appears 10 ahead of the player and the camera sits 2 ahead, so its opacity
    // starts near 0.8 and falls to 0 as the camera draws level.
    if (const Ref<Sprite> sprite = object().find<Sprite>()) sprite->color.a = (x - cameraX) / 10;
    // Once the warning is more than 2 behind the camera, its ball is thrown from 20 ahead of the
    // player. `type` picks the lane: 0 is 3 above the camera's height, 1 is level with it and 2 is
    // 3 below.
    if (x >= cameraX - 2) return;
    static constexpr std::array kLaneOffsets{3.f, 0.f, -3.f};
    const float y = cameraObject().position().y + kLaneOffsets.at(static_cast<std::size_t>(type));
    Object& thrown = instantiate(game->ball, Vec3{game->player->position().x + 20, y, 0});
    constexpr float kSpin = 150;
    thrown.get<Rigidbody>().angularVelocity = kSpin;
    thrown.with<SwBall>().with<SwRemove>();
    object().destroy();
}

void SwampPower::SwBall::onCollisionEnter(const Collision& collision) {
    if (collision.object.name != "player") return;
    Log::info("dead");
    GameEnder::inScene().End();
    object().destroy();
    collision.object.setLocalAngles({0, 0, 45});
    Physics::gravity = {0, 9.8f};
    Time::timeScale = 0;
}

void SwampPower::SwCoin::onTriggerEnter(Collider& other) {
    if (other.object().name != "player") return;
    Log::info("coin");
    collectCoin(object());
}

void SwampPower::SwRemove::update() {
    constexpr float kBehind = 10;
    if (object().position().x < cameraObject().position().x - kBehind) object().destroy();
}

// The bomb platform

void SwampDefence::update() {
    // `_bombdelay` is the time left until the next drop, while `bombdelay` is the interval it
    // restarts from, which shortens down to `bombdelaymin`.
    _bombdelay -= Time::deltaTime();
    bombdelay = std::max(bombdelay - bombfaster * Time::deltaTime(), bombdelaymin);
    if (_bombdelay <= 0) {
        _bombdelay = bombdelay;
        drop();
    }

    readKeyboard();
    _speed = 0;
    if (held(Key::left)) _speed = -speed;
    if (held(Key::right)) _speed = speed;
    constexpr float kEdge = 4.5f;
    Object& duck = player->object();
    const Vec3 place = duck.position();
    // Past the edge the duck is put back at exactly 4.5 and halted for this frame. The test is
    // strict, so it can steer inwards again in the next one.
    if (std::abs(place.x) > kEdge) {
        duck.setPosition({std::clamp(place.x, -kEdge, kEdge), place.y, place.z});
        _speed = 0;
    }
    player->velocity = {_speed, player->velocity.y};
    if (_speed != 0) duck.setLocalScale({std::copysign(std::abs(duck.localScale().x), _speed), duck.localScale().y, 1});
}

void SwampDefence::drop() {
    const bool isCoin = coinrate > static_cast<float>(Random::integer(0, 99));
    Object& dropped = instantiate(isCoin ? coin : masterbomb, Vec3{Random::range(-4, 4), 6, 0});
    // The name is what `bomb` checks to tell a coin from a bomb, since both carry that behaviour.
    if (isCoin) dropped.name = "coin";
    dropped.attach<bomb>();
    dropped.get<Rigidbody>().gravityScale = 3;
}

void SwampDefence::bomb::onCollisionEnter(const Collision& collision) {
    if (collision.object.name == "pat") object().onLayer(kArmed);
    if (collision.object.name == "stop timer") object().onLayer(kStopped);
    if (object().name == "coin" && collision.object.name == "player") {
        Log::info("coin+");
        collectCoin(object());
    }
}

void SwampDefence::bomb::update() {
    // The layer serves as the bomb's state: touching "pat" arms it and "stop timer" halts the
    // count, leaving `countdown` where it was.
    if (object().layer() == kArmed && object().name != "coin") {
        countdown -= Time::deltaTime();
        // The count is rounded to the nearest whole number, so the bomb goes off with about half a
        // second left, when the label would first show 0.
        const int shown = static_cast<int>(std::nearbyint(countdown));
        if (const Ref<Object> number = object().findDescendant("number")) {
            number->get<Label>().setText(std::to_string(std::max(shown, 0)));
        }
        if (shown <= 0) {
            Log::info("boom!!");
            Time::timeScale = 0;
        }
    }
    constexpr float kLowest = -6;
    if (object().position().y < kLowest) object().destroy();
}

// The runner

void SwampHealth::awake() {
    // Each sensor is given the player's body so that `blocks` can ignore it. `jump` and `update`
    // look these behaviours up, so they must be attached first.
    for (const Ref<Collider>& sensor : {foot, left, right}) sensor->object().attach<hit>().player = player;
    player->object().attach<playerHit>();
}

Ref<SwampHealth::hit> SwampHealth::sensorOf(const Ref<Collider>& sensor) const { return sensor->object().find<hit>(); }

void SwampHealth::jump() {
    const Ref<hit> feet = sensorOf(foot);
    if (!feet->ground) return;
    // A small push, enough to hop about 0.6 onto a block.
    constexpr Vec2 kJumpImpulse{0, 3.5f};
    player->addImpulse(kJumpImpulse);
    // This spends the jump: further presses do nothing until the foot sensor enters a collider
    // again.
    feet->ground = false;
}

void SwampHealth::Down(int i) {
    HeldKeys::Down(i);
    if (keycanuse.at(static_cast<std::size_t>(i)) == Key::up) jump();
}

void SwampHealth::update() {
    readKeyboard();
    if (Input::keyDown(Key::up)) jump();
    _speed = 0;
    // A side sensor that touches something blocking cancels movement that way only, so the duck
    // can still back off.
    if (held(Key::left) && !sensorOf(left)->hited) _speed = -speed;
    if (held(Key::right) && !sensorOf(right)->hited) _speed = speed;
    player->velocity = {_speed, player->velocity.y};

    gamespeed += gamespeedAcc * Time::deltaTime();
    gamepos += gamespeed * Time::deltaTime();
    const float x = player->position().x;
    // `gamepos` is the chasing mark, which speeds up with time. At an aspect of 2, the run is lost
    // more than 10 behind it, while a player more than 2 ahead pulls it along.
    if (x < gamepos - 5 * Screen::aspect()) {
        Log::info("dead");
        Time::timeScale = 0;
    }
    if (x > gamepos + Screen::aspect()) gamepos = x - Screen::aspect();

    constexpr float kEyeHeight = 2.75f;
    Object& camera = cameraObject();
    // The camera follows only a third of the height above 2.75: a player at 5.75 gives a target of
    // 3.75. It then closes a quarter of the gap in each frame.
    const Vec3 target{gamepos, (player->position().y - kEyeHeight) / 3 + kEyeHeight, camera.position().z};
    camera.setPosition(camera.position() + (target - camera.position()) / 4);
}

bool SwampHealth::hit::blocks(const Collider& other) const {
    if (other.body() && other.body() == player) return false;
    return other.object().name != "candeletepat" && other.object().name != "coin";
}

void SwampHealth::hit::onTriggerEnter(Collider& other) {
    if (blocks(other)) hited = true;
    if (other.object().name == "dead") {
        Log::info("dead");
        Time::timeScale = 0;
    }
    ground = true;
}

void SwampHealth::hit::onTriggerExit(Collider& other) {
    if (blocks(other)) hited = false;
}

void SwampHealth::playerHit::onTriggerEnter(Collider& other) {
    if (other.object().name != "coin") return;
    Log::info("coin+");
    collectCoin(other.object());
}

void SwampHealth::playerHit::onCollisionEnter(const Collision& collision) {
    if (collision.object.name != "coin") return;
    Log::info("coin+");
    collision.object.destroy();
}

}  // namespace mire
