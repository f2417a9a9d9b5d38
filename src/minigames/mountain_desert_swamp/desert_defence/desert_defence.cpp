/*
 * Runs the slingshot game from the main camera's object. Each update recomputes the shared wind,
 * counts down to the next drop, stretches the bands and then moves the pocket by stick or pointer;
 * mdown() and shoot() bracket a pull, whichever input began it. Drops and stones carry their own
 * behaviours and report back through static state: wind drives the drops, while damagecount and hp
 * are written by bomb hits and damagecount is read by shakeWalls(). Objects recognise each other
 * by name, so the strings set here and in the scene builder must match.
 */
#include "minigames/mountain_desert_swamp/desert_defence/desert_defence.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "training/training_frame.h"

namespace mire {
namespace {

// The tenth hit on a wall brings its count to 0, and from then on a hit shakes it for 2 seconds
// instead of 0.25.
constexpr int kWallHits = 10;
constexpr float kShakeSeconds = 0.25f, kFallenShakeSeconds = 2, kShakingSpeed = 0.5f;
// The wind is a sine of reach 0.3 and rate 2, so it swings from side to side and back about every
// 3.1 seconds.
constexpr float kWindSpeed = 0.3f, kWindRate = 2, kFallSpeed = 2, kFirstFallSpeed = 1;
constexpr float kDropAbove = 6, kDropInset = 1.5f;
/// The bands are tied this far to each side of the pocket's middle.
constexpr float kBandTie = 0.2f;
// A pull is scaled to length 10 whatever its own length, then doubled into a speed: stones leave
// at up to 20 units a second, and pulling further does not make them faster.
constexpr float kShotLength = 10, kShotSpeedPerLength = 2;
/// A pull whose direction has less than this upward is no shot; one shorter than this has no direction at all.
constexpr float kLeastRise = 1, kLeastPull = 1e-4f;
// Measured from the world's origin, not from the slingshot.
constexpr float kStoneReach = 15;
constexpr float kXPPerHit = 15;
constexpr float kDeadDelay = 0.5f;
/// The stick pulls the pocket this far, and holds it in front of the rest point.
constexpr float kStickPull = 2;
constexpr Vec3 kStickRest{-0.03f, -2.4f, -1.5f};

// Drops and stones hold no reference to the game, so they find it on the main camera's object,
// where buildDesertDefence attaches it.
DesertDefence& game() { return Camera::main().object().get<DesertDefence>(); }

// The blast is set 9 units nearer the viewer than the bomb. Its name differs from "cbomb", so a
// stone does not count it as a target.
void explode(Vec3 at) {
    Object& blast = instantiate(game().bombFX, at - Vec3{0, 0, 9});
    blast.name = "fbomb";
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::bomb);
}

/// Stretches a band from its own place to `point`, along its y axis.
void stretch(Object& band, Vec3 point) {
    // The length goes straight into the y scale, which suits a band image one unit long under an
    // unscaled, unrotated parent. With the point directly below the band, atan2 gives 90 degrees
    // and the angle comes out as 0, so the image hangs down unturned.
    const Vec3 from = band.position();
    band.setLocalScale({band.localScale().x, distance(from.xy(), point.xy()), band.localScale().z});
    const float degrees = std::atan2(from.y - point.y, from.x - point.x) * kRadToDeg - 90;
    band.setLocalAngles({band.localAngles().x, band.localAngles().y, degrees});
}

}  // namespace

// Needs the templates, walls and smoke to be filled in already. The wall state is static and
// outlives a scene, so each run has to reset it here.
void DesertDefence::awake() {
    // Replaces the default interval: a progress of 0.5 gives 2.5 seconds, which is also the wait
    // before the first drop.
    bombCreateTime = 3 - MiniGame::GetMiniGameProgress();
    bomb.with<DDBomb>();
    coin.with<DDCoin>();
    for (int i = 0; i < 2; ++i) {
        wall[i]->speed = 0;
        wallsmoke[i]->setActive(false);
    }
    damagecount = {0, 0};
    hp = {kWallHits, kWallHits};
    bombCreateCounter = bombCreateTime;
}

// aim() calls this on every frame that the stick holds the pocket, so the test of down keeps the
// sound to one per pull.
void DesertDefence::mdown() {
    if (!down) SFX::PlayRandomSoundEffect(SFX::SoundEffect::catapult, 0.5f, Random::range(1, 1.5f));
    down = true;
    sball->setActive(true);
    pball->setActive(false);
}

// Reads the pocket where the pull left it, so callers must not put it back at rest beforehand.
void DesertDefence::shoot() {
    down = false;
    sball->setActive(false);
    pball->setActive(true);

    const Vec3 pull = kRest - pocket->position();
    // Let go where it was picked up, the pocket has no direction to send a stone in.
    if (pull.length() < kLeastPull) return;
    // With the pocket 2 units straight below rest, d is (0, 10) and the stone leaves at (0, 20). A
    // d.y under 1 means a shot less than about 6 degrees above level, which is dropped.
    const Vec3 d = pull * (kShotLength / pull.length());
    if (d.y < kLeastRise) return;
    Object& stone = instantiate(dball, sball->position());
    stone.with<DDbullet>();
    stone.get<Rigidbody>().velocity = Vec2{d.x, d.y} * kShotSpeedPerLength;
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.6f);
    duck->object().get<AnimationControl>().gotoAndPlay("throw_side");
}

// Static, so it looks the game up itself. The local hides the function game(), and the test lets
// the shake and the ending go ahead even without a game or a duck.
void DesertDefence::dead() {
    Log::info("Dead");
    Camera::main().shake({0.15f, 0.15f, 0.1f}, 0.4f);
    if (const Ref<DesertDefence> game = Camera::main().object().find<DesertDefence>(); game && game->duck) {
        game->duck->showHurtEyes(true);
        game->duck->object().get<AnimationControl>().gotoAndPlay("hurt_side");
    }
    Time::timeScale = 0;
    GameEnder::inScene().EndAfterDelay(kDeadDelay);
}

void DesertDefence::update() {
    if (Time::paused()) return;
    const float dt = Time::deltaTime();
    bombCreateCounter -= dt;
    bombCreateTime -= bombCreatefaster * dt;
    wind = kWindSpeed * std::sin(kWindRate * Time::sceneTime());
    shakeWalls();
    // Clamped before drop() copies it into the counter, so the interval never goes below its least
    // value.
    bombCreateTime = std::max(bombCreateTime, bombCreatefastest);
    if (bombCreateCounter <= 0) drop();
    stretchBands();
    aim();
}

// A wall animates and smokes only while its damagecount is above zero; the last step may overshoot
// below zero, and the next frame sets it back to 0.
void DesertDefence::shakeWalls() {
    for (int i = 0; i < 2; ++i) {
        const bool shaking = damagecount[i] > 0;
        if (shaking) {
            damagecount[i] -= Time::deltaTime();
        } else {
            damagecount[i] = 0;
        }
        wall[i]->speed = shaking ? kShakingSpeed : 0;
        wallsmoke[i]->setActive(shaking);
    }
}

void DesertDefence::drop() {
    bombCreateCounter = bombCreateTime;
    // With a coinrate of 25, draws of 0 to 24 make a coin.
    const bool isCoin = Random::integer(0, 99) < coinrate;
    const Camera& camera = Camera::main();
    const float right = camera.viewportToWorld({1, 1}).x - camera.object().position().x;
    const Vec3 eye = camera.object().position();
    const float x = eye.x + Random::range(kDropInset - right, right - kDropInset);
    Object& made = instantiate(isCoin ? coin : bomb, {x, eye.y + kDropAbove, 0});
    // DDbullet tells targets apart by these names, so they replace the template's own.
    made.name = isCoin ? "ccoin" : "cbomb";
}

void DesertDefence::stretchBands() {
    const Vec3 tie = pocket->position();
    stretch(*bandA, tie + Vec3{-kBandTie, 0, 0});
    stretch(*bandB, tie + Vec3{kBandTie, 0, 0});
}

void DesertDefence::aim() {
    // The stick (or the arrows) aims while it is pushed, and a face button (or Space) lets go. The pocket is pulled the
    // opposite way, so that the stone flies where the stick points, across as well as up. A stick let go of without a
    // press puts the pocket back unfired.
    const bool stick =
        GamepadDetector::gamepadMode || GamepadControl::HorizontalTilted() || GamepadControl::VerticalTilted();
    // Holding Space fires once: the shot clears tilted, and aiming resumes only after the key is
    // released.
    const bool fire = GamepadDetector::GamepadButtonIsDown() || Input::keyHeld(Key::space);
    if (stick && !fire) {
        tilted = true;
        mdown();
        pocket->setPosition(
            kStickRest - Vec3{kStickPull * GamepadControl::Horizontal(), kStickPull * GamepadControl::Vertical(), 0});
        return;
    }
    if (tilted) {
        tilted = false;
        if (stick) {
            shoot();
        } else {
            down = false;
            sball->setActive(false);
            pball->setActive(true);
        }
        // Comes after shoot(), which needs the pulled position.
        pocket->setPosition(kRest);
        return;
    }
    const Vec3 pointer = GetWorldMousePosition(Camera::main());
    // A pointer above the rest point leaves the pocket at rest, and a release there has no pull
    // and fires nothing.
    const bool follows = down && pointer.y < kRest.y;
    pocket->setPosition(follows ? Vec3{pointer.x, pointer.y, kRest.z} : kRest);
}

// Lasts only until the first update, which sets the steady fall.
void DesertDefence::DDBomb::start() { object().get<Rigidbody>().velocity = {0, -kFirstFallSpeed}; }

// Rewriting the velocity each frame keeps the fall at 2 units a second and lets the wind set the
// whole sideways speed.
void DesertDefence::DDBomb::update() { object().get<Rigidbody>().velocity = {wind, -kFallSpeed}; }

void DesertDefence::DDBomb::onCollisionEnter(const Collision& collision) {
    explode(object().position());
    const std::string& other = collision.object.name;
    const int side = other == "walltopl" ? 0 : other == "walltopr" ? 1 : -1;
    if (side >= 0) {
        damagecount[side] = kShakeSeconds;
        // The count keeps going below 0, so later hits also get the long shake.
        if (--hp[side] <= 0) damagecount[side] = kFallenShakeSeconds;
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::buildingFall);
        object().destroy();
    } else if (other == "ground") {
        dead();
        object().destroy();
    }
}

void DesertDefence::DDCoin::start() { object().get<Rigidbody>().velocity = {0, -kFallSpeed}; }

void DesertDefence::DDCoin::update() { object().get<Rigidbody>().velocity = {wind, -kFallSpeed}; }

// A coin pays even when it lands unshot, on a wall top or the ground, but only a stone's hit earns
// XP.
void DesertDefence::DDCoin::onCollisionEnter(const Collision& collision) {
    const std::string& other = collision.object.name;
    if (other != "walltopl" && other != "walltopr" && other != "ground") return;
    Log::info("Coin++");
    CoinGUI::inScene().AddCoins(1, object().position().xy(), 1);
    object().destroy();
}

void DesertDefence::DDbullet::update() {
    if (object().position().xy().length() > kStoneReach) object().destroy();
}

void DesertDefence::DDbullet::onTriggerEnter(Collider& other) {
    Object& hit = other.object();
    // A target already marked for destruction can still be touched; without this it would pay
    // twice.
    if (hit.isDoomed()) return;
    if (hit.name == "cbomb") {
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::bomb);
        Object& blast = instantiate(game().bombFX, hit.position() - Vec3{0, 0, 9});
        blast.name = "fbomb";
    } else if (hit.name == "ccoin") {
        CoinGUI::inScene().AddCoins(1, hit.position().xy(), 1);
    } else {
        // Anything else, such as a wall or the ground, is ignored and the stone flies on.
        return;
    }
    Levels::IncreaseXP(Levels::Skills::defence, kXPPerHit);
    game().duck->object().get<AnimationControl>().gotoAndPlay("cheer_side");
    hit.destroy();
    object().destroy();
}

void DD_Slingshot::onMouseDown() {
    if (!Time::paused()) game->mdown();
}

// While the stick holds the pocket, aim() decides when to fire, so a mouse release is ignored.
// Testing down skips a release whose press started no pull, such as one made while paused.
void DD_Slingshot::onMouseUp() {
    if (game->down && !game->tilted) game->shoot();
}

}  // namespace mire
