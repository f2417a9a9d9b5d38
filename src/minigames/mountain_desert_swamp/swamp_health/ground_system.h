#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

/// Lays the endless course block by block: a few start blocks, then one new block at the far end for each block that
/// falls behind the camera. Each block's "enter" door meets the previous block's "exit" door. Lives on the camera.
class GroundSystem : public Behaviour {
public:
    /// A row of the difficulty table: above `difficult`, the blocks of `patAllow` ("1,2,5") may be laid.
    struct difficult_index {
        float difficult = 0;
        std::string patAllow;
    };
    /// Leaves `difficult` as it is.
    static constexpr float kKeepDifficulty = -100000;

    /// The block templates by id. Id 0 is never picked at random.
    std::vector<Template> groundlist;
    /// Percent of the coins of a laid block that stay.
    float coinrate = 100;
    /// The left edge of the next block, and the height that its "enter" door must have.
    float enterpos = -8, y_deltapos = 0;
    /// The local height of the "enter" door of the template being laid.
    float y_enterpos = 0;
    int starttype = 1, numberOfStartObjects = 3, numberOfObjectsAtOnce = 5;
    /// Grows by one with every block laid.
    float difficult = 0;
    bool useDifficultLevel = true;
    std::vector<difficult_index> difficultlist;

    void awake() override;

    /// Lays one block: `type` 0 chooses one. A `pdifficult` other than `kKeepDifficulty` replaces `difficult`.
    void addblock(int type, float pdifficult = kKeepDifficulty);
    /// The id that `addblock(0, …)` lays with the current difficulty.
    int chooseBlock();
};

/// On every block template. Its door and width values are fitted when the block is designed and stored with it: the
/// block's origin is the middle of its width, and the doors stand on its two edges at the ground's height there.
class DesignBlock : public Behaviour {
public:
    class DesignBlockruntime;
    /// The name of a block that the ground system laid, and may take away again.
    static constexpr const char* kLaid = "candeletepat";

    float width = 1;
    Ref<Object> enter, exit;

    void start() override;
};

/// Takes its block away, and has a new one laid at the far end, once the camera is two block widths past it.
class DesignBlock::DesignBlockruntime : public Behaviour {
public:
    void update() override;
};

/// A hazard that lets a deadly drop fall every `droptime` seconds, and splashes when something runs into it.
class droppoint : public Behaviour {
public:
    float droptime = 1, dropcounter = 0;
    Template dropObject, splash;

    void update() override;
    void onTriggerEnter(Collider& other) override;
    void Drop();
};

/// A drop point without a splash, out of reach, whose drops last `droplength` seconds. It starts at a random point of
/// its beat, so that neighbours do not drip together.
class droppoint1 : public Behaviour {
public:
    float droplength = 1, droptime = 1, dropcounter = 0;
    Template dropObject;

    void awake() override;
    void update() override;
};

/// Removes a drop once it is older than `droplength` seconds.
class RemoveSelf : public Behaviour {
public:
    float droplength = 1.5f, tc = 0;

    explicit RemoveSelf(float lifetime = 1.5f) : droplength(lifetime) {}

    void update() override;
};

}  // namespace mire
