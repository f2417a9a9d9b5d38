#pragma once

#include "shell/behaviours/path_terrain.h"

namespace mire {

/// "Fire1" adds the point under the pointer to a terrain, and "Fire2" makes it a box again.
class ProceduralInsert : public Behaviour {
public:
    Ref<PathTerrain> terrain;

    explicit ProceduralInsert(Ref<PathTerrain> edited) : terrain(edited) {}

    void update() override;
};

/// Logs the names and descriptions of all items: as they stand, and as the names of words.
class TestInventorySaving : public Behaviour {
public:
    void awake() override;

    /// The first five words run together, without commas, full stops and apostrophes.
    static std::string ToCamelCase(std::string_view input);
};

/// Shows that a wait outside a routine holds up the whole frame.
class testenu : public Behaviour {
public:
    void awake() override { loopa(); }
    void loopa();
};

/// Takes a battle clip's events, and does nothing with them.
class Test123 : public Behaviour {
public:
    Test123();

    void Hit() {}
    void AnimationOver() {}
};

class EditInIsolation : public Behaviour {};

}  // namespace mire
