#pragma once

#include "core/items.h"
#include "engine/behaviour.h"
#include "look/duck_graphics.h"
#include "look/duck_look.h"

namespace mire {

/// Dresses a duck: picks and tints the sprites of the parts below it from its look and its facing.
/// It redraws at its start and when asked, or every frame with `constantlyUpdate`. See "look/duck.h" for making one.
class AnimationAvatarNoXML : public Behaviour, public DuckLook, public Items::IconSource {
public:
    enum class Direction { up, down, left, right, none };

    const DuckGraphics* graphics = &DuckGraphics::get();
    Direction duckDirection = Direction::right;
    /// Drawn with the overworld sprite set.
    bool overworld = false;

    /// Where each redraw takes the look from: the player's record, and then `stringToLoad`. With neither it is kept.
    bool isPlayer = true;
    bool loadFromString = false;
    std::string stringToLoad;
    /// Starts with a random look, unless it is the player.
    bool randomise = false;

    bool constantlyUpdate = false;
    bool dontChangeHat = false;
    /// Shows the hair, and neither hat nor costume.
    bool hideClothes = false;

    /// Written by the last redraw: the look string, and "f", "b" or "s" with an "m" before it in the overworld set.
    std::string serialisedString = "0|1|0|0|0|0|0.5";
    std::string spritePrefix;

    /// The parts, bound by name. `texture`, `weapon` and `bullet` are left for others to draw.
    Ref<Object> wingUnder, body, texture, hair, eyeBottom, eyeTop, costume, hat, wingTop, weapon, bullet, beak;
    Ref<Object> head, eyeHurt;

    void start() override;
    void update() override;

    void bindParts();
    void ChangeDirection(Direction direction);
    /// Turns only if it faces another way, so that a duck that keeps its heading is not dressed again.
    void Face(Direction direction) {
        if (duckDirection != direction) ChangeDirection(direction);
    }
    /// Redraws. Without `affectScale` the duck is not mirrored to face left or back again.
    void UpdateDuck(bool affectScale = true);
    void GenerateString() { serialisedString = toString(); }

    /// Screws the eyes shut in pain or effort, or opens them again.
    void showHurtEyes(bool hurt);

    /// The entry of `list` for the current facing; none for id 0 or one beyond the list.
    Image GetGraphic(int id, const std::vector<DuckGraphics::Views>& list) const;
    Image GetEyeSprite() const { return GetGraphic(eyeId, graphics->eyeTops); }
    Image GetEyeBlinkedSprite() const { return graphics->eyeTopClosed[view_]; }

    Image itemIcon(Inventory::Types type, int id) const override;

private:
    void turnTo(DuckGraphics::View view);
    void dress();

    DuckGraphics::View view_ = DuckGraphics::View::side;
};

}  // namespace mire
