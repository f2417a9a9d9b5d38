#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class AnimationAvatarNoXML;
class Scene;
struct PhysicsMaterial;

void buildDesertSpecial(Scene& scene);

/// The stacking game, on the main camera, which it lifts with the tower. A block swings over the top of the tower and a
/// press drops it: what overhangs the block below is cut off and falls, so the tower narrows, and the duck climbs onto
/// each new top. A block that misses, or overlaps by too little, throws the duck off.
class DesertSpecial : public Behaviour {
public:
    /// Every block is this high, and they stack this far apart. A block's pivot is the middle of its bottom edge.
    static constexpr float kBlockHeight = 1.28f;
    /// The least overlap that holds.
    static constexpr float kLeastOverlap = 0.02f;
    /// Swing: units to each side, and radians a second.
    static constexpr float kSwingReach = 5, kSwingRate = 2;
    static constexpr float kXPPerDrop = 20;
    /// Blocks made between two coins.
    static constexpr int kBlocksPerCoin = 5;

    /// A block: a box collider and, on its child "art", a sliced sprite.
    Template block;
    /// The tints of the courses, in turn from the bottom up.
    std::vector<Color> courses;
    Ref<Object> currentBlock, previousBlock, previousPreviousBlock;
    Ref<AnimationAvatarNoXML> duck;
    /// The swing's phase in radians.
    float i = 0;
    /// Blocks made so far, the swinging one included.
    int score = 0;
    /// A press has been seen, so the next one drops.
    bool ready = false;
    int coinReward = kBlocksPerCoin + 1;
    bool dead = false;
    float camOffsetY = 0;

    /// The width of a block.
    static float widthOf(const Object& block);
    static void setWidth(Object& block, float width);

    void NewBlock();
    void TurnDuckLeft();
    void TurnDuckRight();
    void MakeDuckJump();
    /// What a press does; the bot and the tests call it through the input.
    void Drop();

    void start() override;
    void update() override;

private:
    void climb();
    void swing();
    void followWithCamera(float y);
    void cutOff(float overhang, float trimmedWidth, float side);
    void fallOff();
    void watchFall();

    /// The facing last set, so that the duck is redrawn only when it turns.
    int facing_ = 0;
};

}  // namespace mire
