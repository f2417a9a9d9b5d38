/*
 * Walks the duck along `finalPath`, a list of points whose front is the target of the step under
 * way. Clicks and the stick fill that list; `update` then moves from `oldPosition` to the front
 * point by the share `t`, and drops the point on arrival. A click during a step cuts the list to
 * that step and leaves its goal in `nextFlagPosition`, with `thenOnTo` as a possible second leg.
 * Water, steps and ladders change how the walk looks or how fast it goes.
 */
#include "overworld/movement/duck_movement.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "battle/battle.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer.h"
#include "engine/scene.h"
#include "overworld/camera/camera_links.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/terrain/overworld_coin.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

/// Shares of a step, per 60th of a second. A long path is walked faster.
constexpr float kSlowestPace = 0.04f, kFastestPace = 0.06f, kPacePerPoint = 1.f / 125, kLadderDrag = 0.01f;
/// Distances in units.
constexpr float kArrived = 0.01f, kFlagReach = 0.5f, kTurningStep = 0.1f, kShortClick = 0.64f, kLengthenedClick = 0.65f;
constexpr float kSinkDepth = 0.388f, kSinkPerSecond = 3, kHalfSunk = 0.5f;
constexpr float kStickThreshold = 0.5f;
constexpr float kStepHoldSeconds = 0.5f, kStepRestSeconds = 5;
constexpr float kPathLineWidth = 0.07f;
/// A coin's picture floats above the spot where it lies; a press this near the picture's middle is on the coin. A coin
/// this near a cell's centre is picked up by a duck that stands there.
constexpr Vec2 kCoinPicture{0, 0.36f};
constexpr float kCoinPressReach = 0.4f, kCoinOnCell = 0.32f;

float sixtieths() { return Time::kFrameRate * Time::deltaTime(); }

/// The panel's buttons lie in the bottom quarter of the view.
bool pointerOnSpeechPanel() {
    // The panel may be absent, so it is tested before its fields are read.
    const Ref<BigSpeechBubble> panel = CameraLinks::get().bigSpeechBubble;
    return panel && panel->showing && !panel->hide && Input::mousePosition().y < Screen::height() / 4;
}

/// Sideways goes before up and down.
Cell stickDirection() {
    const float x = Input::axis("Horizontal"), y = Input::axis("Vertical");
    if (std::abs(x) > kStickThreshold) return x > 0 ? kRight : kLeft;
    if (std::abs(y) > kStickThreshold) return y > 0 ? kUp : kDown;
    return {};
}

bool nothingSolidAt(Vec2 point) {
    // No hit at all counts as free too, as `all_of` is true for an empty list.
    return std::ranges::all_of(Physics::overlapPointAll(point),
                               [](const Ref<Collider>& hit) { return hit->isTrigger(); });
}

}  // namespace

// A path of one point, the duck's own position, replaces any other. The next `walk` finds it
// reached and drops it, which also sets `t` back to 0.
void DuckMovement::Go(bool clear) {
    if (!clear) return;
    oldPosition = position();
    finalPath = {oldPosition};
}

// Also forgets goals still waiting; otherwise the duck would set off for an old click from its new
// place.
void DuckMovement::placeAt(Vec2 spot) {
    SetPos(object(), spot);
    OverworldGlobals::duckPosition = spot;
    changeFlagWhenYouCan = false;
    thenOnTo.reset();
    Go(true);
}

void DuckMovement::stopAfterThisStep() {
    // Keeps the step under way, so the duck ends on that step's target. Without the test, resizing
    // an empty path would add a point that nobody chose, and the duck would walk there.
    if (IsMoving()) finalPath.resize(1);
}

void DuckMovement::ChangeFlag() {
    // A click too near is pushed out along its own direction: 0.3 units to the right becomes 0.65
    // to the right.
    if (const Vec2 way = newFlagPosition - position(); way.length() < kShortClick) {
        Log::info("shorty");
        newFlagPosition = position() + way.normalized() * kLengthenedClick;
    }
    finalPath = FindShortestPath(position(), newFlagPosition);
}

void DuckMovement::RemakePath() {
    const Vec2 goal = endPoint.cell.centre();
    finalPath.clear();
    found = true;
    // With less than a unit between the duck's cell and the goal, the path stays empty and counts
    // as found.
    if (distance(Cell::at(position()).centre(), goal) >= 1) finalPath = FindShortestPath(position(), goal);
}

void DuckMovement::awake() {
    OverworldGlobals::grandDojo = false;
    Battle::tournament = false;
    avatar = object().findInChildren<AnimationAvatarNoXML>();
    anim = object().findInChildren<AnimationControl>();

    oldPosition = OverworldGlobals::duckPosition;
    // The exchange clears the mark, so the step down from the doorway is taken once for each exit.
    // The entrance is replayed only for a duck that did not just leave a building and has trained
    // nothing yet.
    if (std::exchange(OverworldGlobals::justExitedABuilding, false)) {
        oldPosition += kDown.centre();
    } else if (const auto entrance = anim->object().find<Animate>(); entrance && !Levels::DuckHasTrainedSomething()) {
        entrance->Replay();
    }
    object().setPosition(oldPosition);
    SetPos(Camera::main().object(), oldPosition);
    anim->gotoAndPlay(Animations::mStandSide);

    if (!showLine) return;
    line = scene().add("PathLine", {0, 0, kFlatDepth}).attach<Line>(std::vector<Vec2>{}, kPathLineWidth);
    line->image = lineTexture;
}

void DuckMovement::update() {
    // Up to 5 points give the slowest pace, 7 give 0.056, and 8 or more the fastest. The pace
    // falls again as points are dropped near the end.
    speed = clamp(finalPath.size() * kPacePerPoint, kSlowestPace, kFastestPace);
    OverworldGlobals::duckPosition = position();
    showWater();
    if (!Time::paused()) {
        if (!IsMoving() && GamepadDetector::gamepadMode) takeGamepadStep();
        // A press in a no-flag zone ends the whole update, so the duck does not walk during that
        // frame.
        if (Input::mouseDown() && !pointerOnSpeechPanel() && !takeClick()) return;
    }
    // A waiting goal is taken up only between steps. If a second leg exists it becomes the next
    // waiting goal, and the exchange empties `thenOnTo` so that it is walked once.
    if (changeFlagWhenYouCan && !IsMoving()) {
        changeFlagWhenYouCan = false;
        newFlagPosition = nextFlagPosition;
        ChangeFlag();
        if (thenOnTo) {
            changeFlagWhenYouCan = true;
            nextFlagPosition = *std::exchange(thenOnTo, std::nullopt);
        }
    }
    // Comes before the walk, because it may snap the duck to a cell and replace the path.
    holdOnStep();
    if (IsMoving()) {
        walk();
    } else {
        stopWalkingAnimation();
        t = 0;
        oldPosition = position();
    }
    if (line) showPath();
}

void DuckMovement::showWater() {
    const float change = kSinkPerSecond * Time::deltaTime();
    if (inWater) {
        // `splashed` holds the last frame's state, so the splash comes only on the way in and not
        // while the duck stays there.
        if (!splashed) {
            waterSplash->play();
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::waterSplash);
        }
        waterRipples->play();
        w = std::min(w + change, 1.f);
    } else {
        waterRipples->stop();
        // Coming out, the depth drops at once to half and then fades in about a sixth of a second;
        // sinking fully takes a third.
        w = std::max(std::min(w, kHalfSunk) - change, 0.f);
    }
    splashed = inWater;
    waterLine->setActive(inWater || w > 0);
    SetLocalPosY(*inner, waterAnimation.evaluate(w) * -kSinkDepth);
}

void DuckMovement::takeGamepadStep() {
    const Cell direction = stickDirection();
    // Called only while the duck stands still, so the target below becomes the sole point and the
    // stick moves one cell at a time.
    if (direction == Cell{} || !IsOpenInDirection(position(), direction)) return;
    oldPosition = position();
    // Ending on a cell's centre brings a duck that was stopped between two back in line with doors, coins and ledges.
    const Vec2 target = Cell::at(position() + direction.centre()).centre();
    finalPath.push_back(target);
}

bool DuckMovement::takeClick() {
    const Vec2 point = Camera::main().screenToWorld(Input::mousePosition());
    // A button may have hidden itself on this very press, so what took the press counts too.
    const Ref<Object> pressed = Pointer::hovered();
    if (inNoFlagZone(point) || (pressed && noFlagZone && pressed->isInside(*noFlagZone))) return false;

    Vec2 goal = pressed && pressed->find<NPC>() ? besidePerson(pressed->position().xy()) : point;
    // A new click cancels the second leg of an earlier one.
    thenOnTo.reset();
    // A coin under the press overrides a person there, and supplies both legs at once.
    if (const auto across = acrossCoinAt(point)) std::tie(goal, thenOnTo) = *across;
    // Also where the flag has already gone, the step under way is finished first: the duck never jumps to a new path.
    if (IsMoving()) {
        stopAfterThisStep();
        changeFlagWhenYouCan = true;
        nextFlagPosition = goal;
    } else {
        changeFlagWhenYouCan = false;
        newFlagPosition = goal;
        ChangeFlag();
        if (thenOnTo) {
            changeFlagWhenYouCan = true;
            nextFlagPosition = *std::exchange(thenOnTo, std::nullopt);
        }
    }
    return true;
}

// A person's figure stands tall over the cell behind them, which is where a click on it would lead. The duck goes to
// the nearest open cell at their side or in front instead, or, with none, as near them as it can get.
Vec2 DuckMovement::besidePerson(Vec2 person) const {
    const Cell cell = Cell::at(person);
    // The cell behind the person is left out. After sorting, the first open spot is also the
    // nearest to the duck.
    std::array spots{(cell + kLeft).centre(), (cell + kRight).centre(), (cell + kDown).centre()};
    std::ranges::sort(spots, {}, [&](Vec2 spot) { return distance(spot, position()); });
    const auto open =
        std::ranges::find_if(spots, [&](Vec2 spot) { return nothingSolidAt(spot) && !inNoFlagZone(spot); });
    return open != spots.end() ? *open : cell.centre();
}

std::optional<std::pair<Vec2, Vec2>> DuckMovement::acrossCoinAt(Vec2 point) const {
    for (const Ref<OverworldCoin>& coin : scene().findAll<OverworldCoin>()) {
        const Vec2 at = coin->object().position().xy();
        if (!coin->isLive() || distance(at + kCoinPicture, point) > kCoinPressReach) continue;
        const Cell cell = Cell::at(at);
        // A coin this near the centre needs no second leg, as a duck that stops on the cell picks
        // it up.
        if (distance(cell.centre(), at) < kCoinOnCell) return std::nullopt;
        const Vec2 near = cell.centre(), far = (cell + (at.x > near.x ? kRight : kLeft)).centre();
        // The coin lies between two cells, so the duck goes to the one closer to itself and then
        // to the other, crossing the coin. For a coin 0.5 units right of a centre, a duck on the
        // left goes to that cell first and then to the right one.
        if (distance(near, position()) <= distance(far, position())) return std::pair{near, far};
        return std::pair{far, near};
    }
    return std::nullopt;
}

void DuckMovement::holdOnStep() {
    if (!onStep) {
        lockY = false;
        return;
    }
    stepTime += Time::deltaTime();
    if (stepTime > kStepHoldSeconds) {
        // Starting below zero makes the next hold come 5.5 seconds later instead of half a second,
        // which leaves time to walk off the step.
        stepTime = -kStepRestSeconds;
        lockY = true;
        SetPos(object(), Cell::at(position()).centre());
        lockYValue = position().y;
        Go(true);
    }
    // While locked, the child's height is set again each frame, until the duck leaves the step.
    if (lockY) SetPosY(object().child(0), lockYValue);
}

void DuckMovement::walk() {
    const Vec2 target = finalPath.front();
    SetPos(object(), lerp(oldPosition, target, t));
    // On a ladder the slowest pace falls from 0.04 to 0.03, so a step takes about 33 sixtieths
    // instead of 25.
    t += (onLadder ? speed - kLadderDrag : speed) * sixtieths();
    showFlag();
    animateWalk(target - oldPosition);
    // `animateWalk` has just chosen a walking state; in water it is turned back into standing.
    if (inWater) stopWalkingAnimation();

    // The point is dropped only after the flag and the animation have used the path, since
    // `showFlag` reads its last point.
    if (distance(position(), target) >= kArrived) return;
    oldPosition = target;
    finalPath.erase(finalPath.begin());
    t = 0;
}

void DuckMovement::showFlag() {
    const Vec2 goal = finalPath.back();
    const bool far = distance(position(), goal) > kFlagReach;
    // An outdated flag is only removed here; a new one can appear on a later frame. While another
    // goal waits none is planted, as this path is about to be replaced.
    if (fl && (!far || fl->object().position().xy() != goal)) {
        fl->object().destroy();
    } else if (!fl && far && !GamepadDetector::gamepadMode && !changeFlagWhenYouCan) {
        fl = instantiate(flag, goal).get<Flag>();
    }
}

void DuckMovement::animateWalk(Vec2 step) {
    const auto play = [this](const char* state, float rate, Facing facing) {
        anim->gotoAndPlay(state, rate);
        avatar->Face(facing);
    };
    // From 1 to 1.5, so the walking states play at 2 to 3 times their rate.
    const float pace = speed / kSlowestPace;
    if (onLadder) return play(Animations::mClimbBack, pace, Facing::up);
    if (onStep) return;

    stepTime = 0;
    // Up and down go before sideways. A step shorter than 0.1 units, such as the one from `Go`,
    // leaves the animation as it is.
    if (step.y > kTurningStep) {
        play(Animations::mWalkBack, 2 * pace, Facing::up);
    } else if (step.y < -kTurningStep) {
        play(Animations::mWalkFront, 2 * pace, Facing::down);
    } else if (std::abs(step.x) > kTurningStep) {
        play(Animations::mWalkSide, 2 * pace, step.x > 0 ? Facing::right : Facing::left);
    }
}

void DuckMovement::stopWalkingAnimation() {
    using namespace Animations;
    const std::string& state = anim->currentState();
    // A standing state matches none of these, so calling this on each idle frame does not restart
    // it.
    if (state == mWalkSide) {
        anim->gotoAndPlay(mStandSide);
    } else if (state == mWalkBack || state == mClimbBack) {
        anim->gotoAndPlay(mStandBack);
    } else if (state == mWalkFront) {
        anim->gotoAndPlay(mStandFront);
    }
}

void DuckMovement::showPath() {
    // The line starts at the duck itself and so shortens as it walks; with no path left it is a
    // single point.
    line->points.assign(1, position());
    line->points.insert(line->points.end(), finalPath.begin(), finalPath.end());
}

}  // namespace mire
