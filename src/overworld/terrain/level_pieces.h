#pragma once

// Behaviours that give the things of the overworld their depth (see `depthAt`).
#include <vector>

#include "core/worlds.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "overworld/terrain/grid.h"

namespace mire {

class DuckMovement;
class Sprite;

/// Something that stands on the grid. It takes no per-frame step: it settles when it wakes and again when it starts,
/// and whoever moves it later calls `settle`.
class LevelPiece : public Behaviour {
public:
    /// Its level: the lower, the further in front.
    float zAdjustment;

    explicit LevelPiece(float level = 0) : zAdjustment(level) {}

    /// Snaps the object to the nearest cell and gives it that cell's depth.
    void settle();

    void awake() override { settle(); }
    void start() override { settle(); }
};

/// Something that moves freely. Its depth follows its height after every frame.
class NonSnapLevelPiece : public Behaviour {
public:
    float zAdjustment;

    explicit NonSnapLevelPiece(float level = 0) : zAdjustment(level) {}

    void lateUpdate() override;
};

/// Large scenery that steps a little behind or in front of a duck that is near its own height.
class BigLevelPiece : public Behaviour {
public:
    float size = 2, amount = 0.01f;
    float originalz = 0;
    Ref<Object> duck;

    void start() override;
    void lateUpdate() override;
};

/// Marks where the duck is going.
class Flag : public Behaviour {
public:
    std::vector<Image> frames;
    float currentFrame = 0;
    /// Relative to the duck's level.
    float zAdjustment = -0.01f;
    Ref<Sprite> spriteRenderer;

    explicit Flag(std::vector<Image> pictures) : frames(std::move(pictures)) {}

    void awake() override;
    void update() override;
};

/// An area, outlined by the collider of its object, that sets the level of a duck inside it. The duck keeps that level
/// until another area gives it a new one.
class Elevation : public Behaviour {
public:
    /// The duck's level is the area's plus this.
    static constexpr float kDuckOffset = 0.03f;

    float level;
    Worlds world;
    Ref<Collider> pc;
    Ref<DuckMovement> dm;

    explicit Elevation(float areaLevel, Worlds inWorld = Worlds::MOUNTAINS) : level(areaLevel), world(inWorld) {}

    void start() override;
    void update() override;
};

}  // namespace mire
