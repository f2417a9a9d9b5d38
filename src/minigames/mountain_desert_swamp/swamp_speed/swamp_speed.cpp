/*
 * Runs the pond where the duck hops between pads while coloured bombs and coins fall. SwampSpeed
 * times the drops and moves the duck; each dropped object then looks after itself through its own
 * bomb behaviour. A bomb finds its pad by name: it is called by its colour's hex, the pad by the
 * same text after an underscore, and when it goes off the pad dips. A duck that reaches "deadpat"
 * loses its solid body and sinks until SwampSpeed ends the run.
 */
#include "minigames/mountain_desert_swamp/swamp_speed/swamp_speed.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_control.h"
#include "shell/input/touch_control.h"
#include "shell/sfx.h"
#include "text/translator.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr float kFirstDropSeconds = 3;
constexpr float kShortestCountdown = 2, kLongestCountdown = 3;
constexpr float kDropReach = 4;
constexpr float kCoinGravity = 3;
/// A colour that has been passed over by more bombs than this comes next.
constexpr int kMostPassedOver = 5;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

void SwampSpeed::start() {
    // The pads get their behaviour here, before any bomb can go off: goOff() expects a patmove on
    // the pad that it finds.
    for (const char* name : kPads) scene().findNamed(name)->with<patmove>();
    scene().findNamed("deadpat")->with<patdead>();
    bombdelay = 3 - MiniGame::GetMiniGameProgress();
    // The first drop waits a fixed time whatever the progress; bombdelay is the interval used from
    // then on.
    _bombdelay = kFirstDropSeconds;
    panel = scene().findNamed("Panel");
}

void SwampSpeed::update() {
    if (player->position().y < kSunkY) {
        Time::timeScale = 0;
        GameEnder::inScene().End();
    }
    if (Time::paused()) {
        Log::info("not even gonna try");
        return;
    }

    // _bombdelay counts down to the next drop, while bombdelay, which refills it, shrinks towards
    // bombdelaymin.
    _bombdelay -= Time::deltaTime();
    bombdelay = std::max(bombdelaymin, bombdelay - bombfaster * Time::deltaTime());
    if (_bombdelay <= 0) {
        _bombdelay = bombdelay;
        dropNext();
    }
    readKeyboard();
    run();
    faceAndMove();
    if (player->position().y < kGoneY) Log::info("End");
}

void SwampSpeed::dropNext() {
    const int r = Random::integer(0, 99);
    Object* dropped = nullptr;
    // The rate works as a percentage: at 10, draws from 0 to 9 give a coin.
    if (coinrate > static_cast<float>(r)) {
        dropped = &instantiate(coin, {0, dropHeight, 0});
        dropped->get<Rigidbody>().gravityScale = kCoinGravity;
    } else {
        dropped = &instantiate(masterbomb, *panel, {0, dropHeight, 0});
        dropped->setLocalScale({1, 1, 1});
        const int c = GetColour();
        // This name is the key to the pad, so changing it would leave the bomb without one to
        // sink.
        dropped->name = ColorToHex(colorlist[static_cast<std::size_t>(c)]);
        dropped->child("art/badge").get<Sprite>().color = tints[static_cast<std::size_t>(c)];
        dropped->child("art/badge/sign").get<Sprite>().image = signs[static_cast<std::size_t>(c)];
    }
    const Vec3 place = dropped->position();
    dropped->setPosition({Random::range(-kDropReach, kDropReach), place.y, place.z});
    // Coins get this behaviour too, for its collisions; their countdown is set but not used, as
    // update() returns early for them.
    dropped->attach<bomb>().countdown = Random::range(kShortestCountdown, kLongestCountdown);
}

// Picks at random but never the same colour twice running, and lets a neglected colour go first.
// Counts rise on each bomb of another colour and are cleared only by a forced turn. A colour that
// goes from 5 to 6 is forced on the next bomb; if two are due, the lower index goes first. The
// forced colour can't repeat the last one, whose count was either just cleared or no more than 5
// when it was drawn.
int SwampSpeed::GetColour() {
    int chosen = Random::integer(0, 3);
    while (chosen == lastColour) chosen = Random::integer(0, 3);
    for (std::size_t colour = 0; colour < starvation.size(); ++colour) {
        if (starvation[colour] > kMostPassedOver) {
            starvation[colour] = 0;
            chosen = static_cast<int>(colour);
            break;
        }
    }
    for (std::size_t colour = 0; colour < starvation.size(); ++colour) {
        if (static_cast<int>(colour) != chosen) ++starvation[colour];
    }
    lastColour = chosen;
    Log::info("{}", chosen);
    return chosen;
}

void SwampSpeed::run() {
    const bool left = Input::keyHeld(Key::left) || TouchControl::TouchInRegion(0, 0.5f) || GamepadControl::Left();
    const bool right = Input::keyHeld(Key::right) || TouchControl::TouchInRegion(0.5f, 1) || GamepadControl::Right();
    // Starts from zero, so the duck stops when nothing is held. Right is tested last and wins if
    // both are held.
    _speed = 0;
    if (left) _speed = -speed;
    if (right) _speed = speed;
}

void SwampSpeed::faceAndMove() {
    Vec2 place = player->position();
    // A duck past the edge is put back on it and stopped for this frame. Exactly at the edge it
    // isn't stopped, so it can walk back in.
    if (std::abs(place.x) > kReach) {
        place.x = std::copysign(kReach, place.x);
        _speed = 0;
    }
    player->setPosition(place);
    // Keeps the vertical speed, so gravity goes on working.
    player->velocity = {_speed, player->velocity.y};

    Object& look = player->object().child("look");
    // Takes only the sign from the speed and keeps the size of the scale. At zero speed the duck
    // goes on facing the way it last moved.
    if (_speed != 0) SetScaleX(look, std::copysign(std::abs(look.localScale().x), _speed));
    auto& moves = look.get<AnimationControl>();
    // The margin of -2 keeps slight downward movement from showing as a fall.
    if (player->velocity.y < -2) {
        moves.gotoAndPlay("fall_side", 1, /*onlyIfNotPlayingAlready=*/true);
    } else {
        moves.gotoAndPlay(_speed != 0 ? "run_side" : "stand_side", 1, /*onlyIfNotPlayingAlready=*/true);
    }
}

void SwampSpeed::bomb::update() {
    if (isCoin()) return;
    countdown -= Time::deltaTime();
    if (const Ref<Object> text = object().findDescendant("CountdownText")) {
        if (const Ref<Label> label = text->find<Label>()) label->setText(decimal(countdown, 1));
    }
    // Rounding makes the bomb go off at 0.5, not at 0: a countdown of 2 lasts 1.5 seconds.
    if (std::nearbyint(countdown) <= 0) goOff();
}

void SwampSpeed::bomb::goOff() {
    Log::info("_{}", object().name);
    if (const Ref<Object> pad = scene().findNamed("_" + object().name)) {
        // Starts the dip. If the pad is already dipping, current is untouched, so the movement
        // carries on without a jump.
        pad->get<patmove>().counter = 0;
        instantiate(Effects::splash(Color::hex(0x9fd8c8)), pad->position() + Vec3{0, 0.1f, -1});
    }
    instantiate(Effects::pop(object().child("art/badge").get<Sprite>().color), object().position() - Vec3{0, 0, 1});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterBalloonSplash, 0.7f);
    // Comes last because the effects above still read the bomb's name, badge and position.
    object().destroy();
}

void SwampSpeed::bomb::onCollisionEnter(const Collision& collision) {
    if (collision.object.tag == "Player") object().onLayer(kTouchedDuckLayer);
    if (collision.object.name == "stop timer") object().onLayer(kTouchedStopLayer);
    // Here the object's name decides, not the tag used for the layer above.
    if (isCoin() && collision.object.name == "player") {
        Log::info("coin+");
        collectCoin(object());
    }
}

void SwampSpeed::patmove::update() {
    if (dipping()) {
        // One dip is a full turn of the cosine: at 0 the pad is at kRestY, at half a turn 2 *
        // kDepth lower, and at kTwoPi back up. Clearing current then puts it exactly at rest.
        current += kDipRate * Time::deltaTime();
        if (current > kTwoPi) {
            current = 0;
            counter = -1;
        }
    }
    const Vec3 place = object().position();
    object().setPosition({place.x, kDepth * std::cos(current) + kRestY - kDepth, place.z});
}

void SwampSpeed::patdead::onTriggerEnter(Collider& other) {
    if (other.object().name != "player") return;
    // As a trigger the duck is no longer held up by anything, so it falls on to kSunkY, where
    // SwampSpeed::update() ends the run.
    if (const Ref<CircleCollider> body = other.object().find<CircleCollider>()) body->setTrigger(true);
    instantiate(Effects::splash(), other.object().position() + Vec3{0, 0.3f, -2});
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterSplash);
    if (const Ref<AnimationAvatarNoXML> duck = other.object().findInChildren<AnimationAvatarNoXML>()) {
        duck->showHurtEyes(true);
    }
}

}  // namespace mire
