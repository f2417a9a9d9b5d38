/*
 * Builds the swamp run: the block designs and when they may come, the templates made from them,
 * the duck, the water and the camera. addGround turns the designs into templates, which the ground
 * system instantiates later, as the course needs blocks; addBank and addHazard then fill the new
 * block. Names, tags and the ground layer tie these objects to the behaviours that look for them.
 * buildSwampHealth puts it together, with the duck before the camera's follower, which needs it.
 */
#include <algorithm>
#include <vector>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/blink.h"
#include "look/duck.h"
#include "minigames/common/pieces.h"
#include "minigames/mountain_desert_swamp/swamp_health/ground_system.h"
#include "minigames/mountain_desert_swamp/swamp_health/swamp_health.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "training/training_frame.h"

namespace mire {
namespace {

constexpr int kGroundLayer = 8;
/// The course's ground starts at this height, over water whose deadly depths begin at `kWaterTop`.
constexpr float kCourseStartX = -8, kGroundY = -2.3f, kWaterTop = -3.7f;
// The ball's foot starts at -1.7 - 0.45 = -2.15, just above the ground at -2.3, and the duck
// stands 2 units inside the course's left edge.
constexpr Vec3 kDuckStart{-6, kGroundY + 0.6f, 0};

// The duck. Its body is a ball about its middle; its feet are at the ball's foot.
constexpr float kDuckScale = 0.6f, kBodyRadius = 0.45f, kDuckMass = 6.5f, kDuckGravityScale = 8;
// Without friction the living duck slides along a bank's side instead of clinging to it; Die
// switches to kBasic.
constexpr PhysicsMaterial kSlippery{.friction = 0}, kBasic{.friction = 0.4f, .bounciness = 0.2f};

// The ground.
constexpr float kBankDepth = 4.2f, kCapWidth = 0.6f, kCapOverlap = 0.1f;
constexpr float kDropRadius = 0.17f, kDropGravityScale = 1.1f, kGourdRadius = 0.36f;
constexpr float kCoinRate = 70;
constexpr float kBehindBanks = 0.4f;

constexpr Color kMurk = Color::hex(0x5f9a86);

/// A block as it was laid out and fitted: its width, the heights of its doors, and what stands on it, all about its
/// middle with its "enter" door at height 0.
struct BlockDesign {
    struct Bank {
        float left, right, top;
    };
    enum class HazardKind { thorns, gourd, branch };
    struct Hazard {
        HazardKind kind;
        Vec2 at;
        /// Seconds between drops.
        float droptime = 1;
    };

    float width;
    float enterY = 0, exitY = 0;
    // The outer banks must reach the block's two edges at the height of the doors, or a gap or
    // step opens at the joint.
    std::vector<Bank> banks;
    std::vector<Vec2> coins;
    std::vector<Hazard> hazards;
};

using Kind = BlockDesign::HazardKind;

/// Block 0 is never laid at random; 1 starts the course; the later ones grow harder.
std::vector<BlockDesign> blockDesigns() {
    // The place in this list is the block's id, which difficultyTable refers to, so a design put
    // in the middle would shift the ids after it. The third design, id 2, has a gap from -0.6 to
    // 0.6 with a coin 1.9 above ground height.
    return {
        {.width = 6, .banks = {{-3, 3, 0}}, .coins = {{0, 0.7f}}},
        {.width = 10, .banks = {{-5, 5, 0}}, .coins = {{0, 0.7f}, {2, 0.7f}, {4, 0.7f}}},
        {.width = 9, .banks = {{-4.5f, -0.6f, 0}, {0.6f, 4.5f, 0}}, .coins = {{0, 1.9f}, {2.6f, 0.7f}}},
        {.width = 10,
         .banks = {{-5, -1.6f, 0}, {-1.6f, 1.8f, 0.8f}, {1.8f, 5, 0}},
         .coins = {{-0.6f, 1.5f}, {0.8f, 1.5f}, {3.4f, 0.7f}}},
        {.width = 10,
         .banks = {{-5, 5, 0}},
         .coins = {{0.5f, 2.3f}, {3, 0.7f}},
         .hazards = {{Kind::thorns, {0.5f, 0}}}},
        {.width = 12,
         .banks = {{-6, -3.5f, 0}, {-2.1f, -0.1f, 0.2f}, {1.3f, 3.3f, 0.2f}, {4.7f, 6, 0}},
         .coins = {{-1.1f, 0.9f}, {2.3f, 0.9f}, {4, 2}}},
        {.width = 10,
         .banks = {{-5, 5, 0}},
         .coins = {{-2.5f, 0.7f}, {2.5f, 0.7f}},
         .hazards = {{Kind::branch, {0.5f, 3.8f}, 1.1f}}},
        {.width = 11,
         .banks = {{-5.5f, 5.5f, 0}},
         .coins = {{-1.5f, 2.3f}, {2, 2.3f}},
         .hazards = {{Kind::thorns, {-1.5f, 0}}, {Kind::thorns, {2, 0}}}},
        {.width = 10,
         .banks = {{-5, -1, 0}, {0.5f, 5, 0}},
         .coins = {{-0.25f, 2}, {3.8f, 2.3f}},
         .hazards = {{Kind::thorns, {3.8f, 0}}}},
        {.width = 10,
         .banks = {{-5, 5, 0}},
         .coins = {{-2, 0.7f}, {3.5f, 2.3f}},
         .hazards = {{Kind::gourd, {0, 2.1f}, 0.9f}, {Kind::thorns, {3.5f, 0}}}},
        {.width = 11,
         .banks = {{-5.5f, -2, 0}, {-2, 1, 1}, {2.4f, 5.5f, 0}},
         .coins = {{-0.5f, 1.7f}, {1.7f, 2}, {3.5f, 0.7f}}},
        {.width = 10,
         .banks = {{-5, -0.8f, 0}, {0.8f, 5, 0}},
         .coins = {{0, 2}},
         .hazards = {{Kind::branch, {2, 3.6f}, 0.8f}, {Kind::thorns, {4, 0}}}},
    };
}

std::vector<GroundSystem::difficult_index> difficultyTable() {
    // The rows must rise, because chooseBlock takes the last one below the current difficulty, and
    // their ids must exist in blockDesigns. Difficulty starts at 0 and grows by one per block, so
    // the tenth block is chosen at 9 and is the first to use the row of 8. The row of -1 covers
    // what comes before.
    return {{-1, "1,2,3,4"},      {8, "2,3,4,5,6"},      {16, "3,4,5,6,7,8"},
            {26, "5,6,7,8,9,10"}, {40, "6,7,8,9,10,11"}, {60, "8,9,10,11"}};
}

Template dropTemplate() {
    return {"drop", [](Object& drop) {
                // Drawn behind the banks, so that a drop seems to soak into the ground it falls on.
                drop.tagged("Dead").add("art", {0, 0, kBehindBanks}).with<Sprite>("games/swamp_health/drop");
                // As a trigger the drop passes through the banks instead of landing on them; the
                // RemoveSelf that drip adds ends its fall.
                drop.with<CircleCollider>(kDropRadius, kTrigger)
                    .with<Rigidbody>(BodyOptions{.gravityScale = kDropGravityScale});
            }};
}

Template splashTemplate() { return Effects::splash(kMurk); }

/// Whether a bank's end at `x` shows its rounded cap: not where the next block's ground or a higher bank goes on.
bool endShows(const BlockDesign& design, const BlockDesign::Bank& bank, float x) {
    constexpr float kTouching = 0.01f;
    if (std::abs(std::abs(x) - design.width / 2) < kTouching) return false;
    // In the fourth design the left bank ends at -1.6, where the middle one begins with top 0.8,
    // so the low end shows no cap and the higher one does. The tolerance allows for rounding.
    return std::ranges::none_of(design.banks, [&](const BlockDesign::Bank& other) {
        return other.top > bank.top && other.left - kTouching <= x && x <= other.right + kTouching;
    });
}

void addBank(Object& block, const BlockDesign& design, const BlockDesign::Bank& bank) {
    const float width = bank.right - bank.left;
    Object& ground = block.add("bank", {(bank.left + bank.right) / 2, bank.top, 0.2f}).onLayer(kGroundLayer);
    const bool leftCap = endShows(design, bank, bank.left), rightCap = endShows(design, bank, bank.right);
    // Beside a cap the middle piece starts 0.5 inside the end, 0.1 of it overlapping the cap; at
    // an uncapped end it reaches 0.1 beyond. A bank 3.9 wide with a cap on the right runs from
    // -2.05 to 1.45. With two caps a bank must be wider than 1, or no middle is left.
    const float from = -width / 2 + (leftCap ? kCapWidth - kCapOverlap : -kCapOverlap);
    const float to = width / 2 - (rightCap ? kCapWidth - kCapOverlap : -kCapOverlap);
    ground.add("middle", {from, 0, 0.01f})
        .with<Sprite>("games/swamp_health/bankMid", Vec2{to - from, kBankDepth}, DrawMode::tiled);
    if (leftCap) ground.add("left", {-width / 2, 0, 0}).with<Sprite>("games/swamp_health/bankCap");
    if (rightCap) {
        ground.add("right", {width / 2, 0, 0}).with<Sprite>([](Sprite& cap) {
            cap.image = "games/swamp_health/bankCap";
            cap.flipX = true;
        });
    }
    // The collider keeps the exact width, without the art's overlap. Shifted down by half its
    // depth, its upper face lies at the bank's top.
    ground.with<BoxCollider>(Vec2{width, kBankDepth}, ColliderOptions{.offset = {0, -kBankDepth / 2}});
}

void addHazard(Object& block, const BlockDesign::Hazard& hazard) {
    switch (hazard.kind) {
        case Kind::thorns:
            block.add("thorns", {hazard.at.x, hazard.at.y, 0.1f})
                .tagged("Dead")
                .with<Sprite>("games/swamp_health/thorns")
                .with<BoxCollider>(Vec2{0.6f, 0.45f}, ColliderOptions{.offset = {0, 0.22f}, .trigger = true});
            break;
        // Deadly by touch as well as by its drops. The tag "Drop" makes the duck's control look
        // for the droppoint and have it splash.
        case Kind::gourd:
            block.add("gourd", {hazard.at.x, hazard.at.y, 0.1f})
                .tagged("Drop")
                .with<Sprite>("games/swamp_health/gourd")
                .with<CircleCollider>(kGourdRadius, kTrigger)
                .with<droppoint>([&](droppoint& point) {
                    point.droptime = hazard.droptime;
                    point.dropObject = dropTemplate();
                    point.splash = splashTemplate();
                });
            break;
        // Has no collider and no tag, so here the drops alone are deadly.
        case Kind::branch:
            block.add("branch", {hazard.at.x, hazard.at.y, 0.3f})
                .with<Sprite>("games/swamp_health/branch")
                .with<droppoint1>([&](droppoint1& point) {
                    point.droptime = hazard.droptime;
                    point.droplength = 1.5f;
                    point.dropObject = dropTemplate();
                });
            break;
    }
}

Template blockTemplate(const BlockDesign& design, int id) {
    // The design is captured by copy, because the list in addGround is gone by the time the course
    // asks for later blocks.
    return {
        "block" + std::to_string(id), [design](Object& block) {
            auto& fitted = block.attach<DesignBlock>();
            fitted.width = design.width;
            fitted.enter = block.add("enter", {-design.width / 2, design.enterY});
            fitted.exit = block.add("exit", {design.width / 2, design.exitY});
            for (const BlockDesign::Bank& bank : design.banks) addBank(block, design, bank);
            for (const BlockDesign::Hazard& hazard : design.hazards) addHazard(block, hazard);
            // DesignBlock::start looks through the block's children for the name "coin" when it
            // thins them out, so both the parent and the name matter.
            for (const Vec2 at : design.coins) {
                instantiate(coinTemplate().with<CircleCollider>(kCoinRadius, kTrigger), block, {at.x, at.y, 0}).name =
                    "coin";
            }
        }};
}

/// Keeps the water's deadly depths under the view, wherever it has gone.
class UnderTheView : public Behaviour {
    void lateUpdate() override {
        const Vec3 at = object().position();
        object().setPosition({Camera::main().object().position().x, at.y, at.z});
    }
};

SwampHealthDuckControl& addDuck(Scene& scene) {
    Object& body = scene.add("player", kDuckStart);
    body.with<Rigidbody>(BodyOptions{.mass = kDuckMass,
                                     .gravityScale = kDuckGravityScale,
                                     .freezeRotation = true,
                                     .continuous = true,
                                     .material = kSlippery});
    body.with<CircleCollider>(kBodyRadius);
    // The picture is apart from the body, so tilting and mirroring it leave the collider alone.
    // Its origin at the ball's foot makes it tilt about the feet.
    Object& picture = body.add("duck", {0, -kBodyRadius, 0}).scaled(kDuckScale);
    AnimationAvatarNoXML& look = makeDuck(picture, {.state = "stand_side"});

    auto& control = body.attach<SwampHealthDuckControl>();
    control.duck = picture;
    control.duckScale = kDuckScale;
    control.splash = splashTemplate();
    control.basic = kBasic;
    control.groundLayer = kGroundLayer;
    control.blink = look.eyeTop->find<Blink>();
    return control;
}

void addGround(Scene& scene) {
    auto& ground = scene.camera().object().attach<GroundSystem>();
    const std::vector<BlockDesign> designs = blockDesigns();
    for (std::size_t id = 0; id < designs.size(); ++id) {
        ground.groundlist.push_back(blockTemplate(designs[id], static_cast<int>(id)));
    }
    // GroundSystem::awake lays the first blocks from these fields, so they must be filled before
    // it runs.
    ground.coinrate = kCoinRate;
    ground.enterpos = kCourseStartX;
    ground.y_deltapos = kGroundY;
    ground.difficultlist = difficultyTable();
    ground.useDifficultLevel = true;

    // The box is 4 high about its middle, so its top lies at kWaterTop.
    scene.add("water", {0, kWaterTop - 2, 0})
        .tagged("Dead")
        .with<BoxCollider>(Vec2{40, 4}, kTrigger)
        .with<UnderTheView>();
}

}  // namespace

void buildSwampHealth(Scene& scene) {
    // The bands match the regions that SwampHealthDuckControl reads for left, right and jump, and
    // must change together with them.
    addTrainingFrame(scene, {.touchBands = {{0, 0.25f, 180}, {0.25f, 0.5f, 0}, {0.5f, 1, 90}}});
    Physics::nameLayer(kGroundLayer, "Ground");
    addBackdrop(scene, "games/swamp_health");

    SwampHealthDuckControl& duck = addDuck(scene);
    Object& camera = scene.camera().object();
    // This is where the follower would settle: x is -6 + 5 = -1, and the height -1.7 + 1 is raised
    // to the lowest one, 1. The view therefore does not drift at the start.
    camera.setPosition({kDuckStart.x + SwampHealthCamera::kAheadX, SwampHealthCamera::kLowestY, camera.position().z});
    camera.attach<SwampHealthCamera>().duck = duck.object();
    addGround(scene);
}

}  // namespace mire
