#include "minigames/mountain_desert_swamp/desert_health/desert_health.h"

#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/trail.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_control.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kFirstDropSeconds = 5, kEasiestDropSeconds = 5;
constexpr float kEndAfterSeconds = 0.5f;

/// The swiping zone about the duck, which sits at the origin.
constexpr float kZoneHalfWidth = 1, kZoneTop = 1, kZoneBottom = -1.5f;
/// How far the pointer must travel along x for a swipe, and how hard a flick throws.
constexpr float kSwipeUnits = 1, kFlickSpeed = 10;
/// Of the "Horizontal" axis: a push that flicks, and one that lets the next begin.
constexpr float kPushed = 0.5f;
/// Degrees a frame for each unit a second along x.
constexpr float kRollPerSpeed = -1.57f;

Vec2 pointerInWorld() { return Camera::main().screenToWorld(Input::mousePosition()); }

void clearTrails(Object& object) {
    for (const Ref<Trail>& trail : object.findAllInChildren<Trail>()) trail->clear();
}

}  // namespace

Vec2 DHduck::dropPoint() { return {Random::chance(0.5f) ? -kDropX : kDropX, kDropY}; }

void DHduck::start() {
    invokeRepeating(kFirstDropSeconds, kEasiestDropSeconds - MiniGame::GetMiniGameProgress(),
                    [this] { GenerateNewObject(); });
}

void DHduck::GenerateNewObject() {
    instantiate(i % 2 == 0 ? bomb : coin, {dropPoint(), object().position().z});
    ++i;
}

void DHduck::onCollisionEnter(const Collision& collision) {
    if (collision.object.tag == "Coin") {
        catchCoin(collision.object);
    } else if (collision.object.find<DHObject>()) {
        blowUp(collision.object);
    }
}

void DHduck::catchCoin(Object& coin) {
    CoinGUI::inScene().AddCoins(1, coin.position().xy(), 1);
    coin.get<DHObject>().redrop(/*keepVelocity=*/true);
}

void DHduck::blowUp(Object& bomb) {
    if (Time::paused()) return;
    Time::timeScale = 0;
    Log::info("GAME OVER");
    Shake();
    if (hurt) hurt->Play();
    GameEnder::inScene().EndAfterDelay(kEndAfterSeconds);
    // In front of the duck; the blast plays on in real time while the game stands still.
    instantiate(Effects::bombBlast(), bomb.position() - Vec3{0, 0, 1});
    instantiate(Effects::feathers(duck->bodyColour()), duck->head->position());
    duck->showHurtEyes(true);
    bomb.destroy();
}

void DHduck::Shake() { Camera::main().shake({magnitude, magnitude, 0}, duration); }

void DHduck::SwipeLeftParticles() {
    if (swipeLeft) swipeLeft->play();
    duck->object().get<AnimationControl>().gotoAndPlay("swat_left");
}

void DHduck::SwipeRightParticles() {
    if (swipeRight) swipeRight->play();
    duck->object().get<AnimationControl>().gotoAndPlay("swat_right");
}

bool DHObject::IsInSwipingZone() const {
    const Vec3 place = object().position();
    return std::abs(place.x) < kZoneHalfWidth && place.y < kZoneTop && place.y > kZoneBottom;
}

void DHObject::start() {
    duck = scene().find<DHduck>();
    if (!dontInitialise) redrop(/*keepVelocity=*/false);
}

void DHObject::update() {
    roll();
    if (Time::paused()) return;
    takeFlick();
    if (object().position().y < kLowestY) redrop(/*keepVelocity=*/false);
}

void DHObject::roll() {
    const float vx = object().get<Rigidbody>().velocity.x;
    object().rotated(object().localAngles().z + vx * kRollPerSpeed * Time::deltaTime() * Time::kFrameRate);
}

void DHObject::takeFlick() {
    const Vec2 pointer = pointerInWorld();
    const float stick = GamepadControl::Horizontal();
    if (std::abs(stick) < kPushed && tilted) {
        startMousePos = pointer;
        swipeReady = true;
        tilted = false;
    }
    // While nothing is held the drag's start follows the pointer; while a drag is held it stays where it began.
    if (!Input::mouseHeld() || Input::mouseDown()) {
        startMousePos = pointer;
        swipeReady = true;
    }
    const bool right = Input::keyDown(Key::right), left = Input::keyDown(Key::left);
    const float dragged = pointer.x - startMousePos.x;
    if (!swipeReady || !(std::abs(dragged) > kSwipeUnits || right || left || std::abs(stick) > kPushed)) return;

    Log::info("really trying");
    if (IsInSwipingZone()) {
        // A key names its way outright; the stick's own easing would otherwise weaken the first frame of a press.
        if (right || left) {
            flick(right ? 1 : -1);
        } else if (GamepadControl::HorizontalTilted()) {
            Log::info("trying");
            flick(stick);
        } else {
            flick(dragged > 0 ? 1 : -1);
        }
    }
    swipeReady = false;
    tilted = true;
}

void DHObject::flick(float direction) {
    Rigidbody& body = object().get<Rigidbody>();
    body.velocity = {kFlickSpeed * direction, -object().position().y};
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::stickWhoosh, 0.7f);
    if (!duck) return;
    if (direction > 0) {
        duck->SwipeRightParticles();
    } else {
        duck->SwipeLeftParticles();
    }
}

void DHObject::redrop(bool keepVelocity) {
    clearTrails(object());
    Rigidbody& body = object().get<Rigidbody>();
    body.setPosition(DHduck::dropPoint());
    if (!keepVelocity) body.velocity = {};
}

// Every physics step that a body spends in the zone.
void Booster::onTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.body();
    if (!body) return;
    body->velocity *= kHurry;
    if (body->velocity.x > 0) body->velocity.x = -body->velocity.x;
}

}  // namespace mire
