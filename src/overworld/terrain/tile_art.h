#pragma once

// One-cell pieces that join up with their neighbours. Each is drawn from four quarter pictures.
#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/draw/sprite.h"
#include "overworld/terrain/level_pieces.h"

namespace mire {

/// Picks its quarter pictures once, when it starts, from the pieces of its own class on the same level around it.
/// Its object also carries a `LevelPiece`.
class QuarterTile : public Behaviour {
public:
    /// The pieces of one class by cell, so that each looks up its four neighbours instead of searching the scene.
    using Family = std::multimap<Cell, Ref<QuarterTile>>;
    /// Four for each corner: top left, top right, bottom left, bottom right.
    using Pictures = std::array<Image, 16>;

    Pictures sprites;
    Ref<Sprite> topleft, topright, bottomleft, bottomright;
    bool up = false, down = false, left = false, right = false;

    QuarterTile(std::shared_ptr<Family> family, Pictures pictures)
        : sprites(std::move(pictures)), family_(std::move(family)) {}

    /// The images "<prefix>0" to "<prefix>15".
    static Pictures picturesNamed(std::string_view prefix);
    static bool AlmostEquals(float a, float b) { return std::abs(a - b) < 0.01f; }

    void GenerateGraphic();

    void awake() override;
    void start() override { GenerateGraphic(); }

private:
    virtual bool sameLevel(float a, float b) const { return a == b; }
    /// Which of its four pictures a corner takes.
    virtual int pictureFor(bool side, bool vertical) const { return 2 * side + vertical; }

    bool joins(Cell direction) const;

    std::shared_ptr<Family> family_;
};

/// A block of wall.
class OverworldObject2D : public QuarterTile {
public:
    using QuarterTile::QuarterTile;

private:
    bool sameLevel(float a, float b) const override { return AlmostEquals(a, b); }
};

class Hedge : public QuarterTile {
public:
    using QuarterTile::QuarterTile;
};

/// Bare earth. The last two pictures of each corner are the other way round.
class DirtPath : public QuarterTile {
public:
    using QuarterTile::QuarterTile;

private:
    int pictureFor(bool side, bool vertical) const override { return side ? 3 - vertical : vertical; }
};

}  // namespace mire
