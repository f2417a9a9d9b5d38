#pragma once

#include <optional>
#include <vector>

#include "engine/curve.h"
#include "engine/template.h"
#include "look/duck.h"
#include "overworld/movement/path_search.h"
#include "overworld/terrain/level_pieces.h"

namespace mire {

class Line;
class ParticleEmitter;
class Step;

/// The scale at which every duck of the overworld is drawn.
inline constexpr float kOverworldDuckScale = 0.45f;

/// Walks the player's duck, cell by cell, to where the pointer is pressed or the stick is pushed. It starts the duck at
/// the saved position and keeps that up to date. A ledge switches it off for the length of a jump.
class DuckMovement : public Behaviour, public PathSearch {
public:
    /// The points still to be walked, beginning with the one that the duck is stepping to.
    std::vector<Vec2> finalPath;
    /// The target of the next `ChangeFlag`.
    Vec2 newFlagPosition;
    /// The step under way: where it began, how much of it is done, and how much is added in a 60th of a second.
    Vec2 oldPosition;
    float t = 0, speed = 0.04f;
    /// A press during a walk, kept until the step under way is done.
    bool changeFlagWhenYouCan = false;
    Vec2 nextFlagPosition;
    /// Where to go once `nextFlagPosition` is reached: across a coin that lies between two cells.
    std::optional<Vec2> thenOnTo;

    /// Found among the children when it wakes.
    Ref<AnimationAvatarNoXML> avatar;
    Ref<AnimationControl> anim;
    Ref<Sprite> shadow;

    Template flag;
    /// The flag that is standing, if any.
    Ref<Flag> fl;
    /// Draws the planned path on `line`.
    bool showLine = false;
    Image lineTexture;
    Ref<Line> line;

    /// Written every frame by the water and the ladders.
    bool inWater = false, onLadder = false;
    /// How far the duck has sunk, 0 to 1, and the curve that shapes it.
    float w = 0;
    Curve waterAnimation = Curve::easeInOut();
    bool splashed = false;
    /// What sinks, and what is shown while it has.
    Ref<Object> inner, waterLine;
    Ref<ParticleEmitter> waterRipples, waterSplash;

    /// The share of a ledge's width and height that a jump has covered, over its second.
    Curve jumpAnimX = Curve::linear(), jumpAnimY = Curve::linear();
    Ref<Step> controllingStep;

    /// While it is set, the duck is stopped on the grid after half a second, and its picture held at that height.
    bool onStep = false;
    float stepTime = 0, lockYValue = 0;
    bool lockY = false;

    /// With `clear` the duck stops where it stands; without, nothing changes.
    void Go(bool clear);
    bool IsMoving() const { return !finalPath.empty(); }
    /// Plans a path to `newFlagPosition`, or to as near it as the search gets.
    void ChangeFlag();
    /// Plans again, from where the duck is now to the goal of the last search.
    void RemakePath();
    /// Puts the duck there, with no walk pending.
    void placeAt(Vec2 spot);
    /// Lets the duck finish the step under way, if any, and drops the rest of its path.
    void stopAfterThisStep();

    /// Where the duck stands.
    Vec2 position() const { return object().position().xy(); }
    /// The `zAdjustment` of its depth.
    float level() const { return object().get<NonSnapLevelPiece>().zAdjustment; }
    void setLevel(float level) { object().get<NonSnapLevelPiece>().zAdjustment = level; }

    void awake() override;
    void update() override;

private:
    void showWater();
    void takeGamepadStep();
    /// False if the press was on the interface.
    bool takeClick();
    Vec2 besidePerson(Vec2 person) const;
    /// The cells on either side of a coin that lies between them, nearer first, if the press is on one.
    std::optional<std::pair<Vec2, Vec2>> acrossCoinAt(Vec2 point) const;
    void holdOnStep();
    void walk();
    void showFlag();
    void animateWalk(Vec2 step);
    void stopWalkingAnimation();
    void showPath();
};

/// Shows under the duck which way the stick is pushed. Its first child is the arrow.
class DirectionArrow : public Behaviour {
public:
    Ref<Object> inside;

    void start() override { inside = object().child(0); }
    void lateUpdate() override;
};

/// A duck that walks sideways towards the pointer while it is held.
class OverworldDuck : public Behaviour {
public:
    Ref<AnimationControl> ac;
    Ref<AnimationAvatarNoXML> aa;
    Vec2 targetPosition;

    void awake() override;
    void update() override;
};

}  // namespace mire
