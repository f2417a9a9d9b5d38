#pragma once

// How the map gets its people. "tables/npcs.toml" says who they are; where they stand is the map's business.
#include <string>
#include <vector>

#include "look/duck.h"
#include "overworld/terrain/grid.h"

namespace mire {

class CameraLinks;

/// Where a member of the cast, or a thing of a quest, is.
struct Placement {
    /// A name of the cast, or one of `kQuestThings`. It becomes the object's name.
    std::string name;
    Cell cell;
    Facing facing = Facing::down;
    /// The `zAdjustment` of the ground that it stands on.
    float level = 0;
    /// For a challenger who bars a way: the step, in cells, that it takes once it is beaten.
    Cell aside;
};

/// "bridge" runs up the screen over its own cell and the ones above and below. The map keeps those three free of
/// colliders; the bridge bars them until it is mended. The rest are items, which lie there while their quest needs
/// them.
inline constexpr const char* kQuestThings[] = {"bridge",     "rope",         "wood",        "hammer",
                                               "redBerries", "greenBerries", "blueBerries", "glasses"};

/// Adds the two speech bubbles to `links`, which must have its duck already, then everybody and everything in
/// `placements`, and the whirlwind that brings a new duck. Throws on an unknown name.
void addPeople(Object& parent, CameraLinks& links, const std::vector<Placement>& placements);

/// One NPC with a `LevelPiece`, but without its quest. It blocks its cell, and talks to a duck in the cell to its left
/// or right or in the two above or below, so no two should be within two columns and four rows of each other.
Object& addNpc(Object& parent, const Placement& placement);

}  // namespace mire
