/*
 * Fills three rows of seats with fans and lets each fan jump when its own timer runs out. addCrowd
 * seats them from a fixed seed and gives each a jump that no event starts; update then counts the
 * time of each member, replays its jump and draws the next wait.
 */
#include "battle/scenes/crowd.h"

#include <fmt/core.h>

#include "engine/draw/sprite.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "shell/tween/animate.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

/// Also the length of a jump.
constexpr float kShortestWait = 0.3f;
constexpr float kJumpHeight = 0.2f, kSeatWidth = 0.95f;
constexpr int kKindsOfFan = 8;

struct Row {
    float y, z, scale;
};
/// Each is just behind the tier that hides its feet.
constexpr Row kRows[] = {{0.8f, 66, 0.78f}, {0.05f, 64, 0.85f}, {-0.7f, 62, 0.92f}};

}  // namespace

void EndCutsceneCrowdJump::update() {
    for (CrowdMember& member : crowdMembers) {
        member.i += Time::deltaTime();
        if (member.i <= member.waitTimeUntilNextJump) continue;
        member.i = 0;
        member.crowdMemberObject->get<Animate>().Replay();
        // With the default maximum of 0.5 the next jump comes 0.3 to 0.8 seconds later. The fixed
        // part lets the present jump end before it is replayed.
        member.waitTimeUntilNextJump = Random::value() * maxWaitTimeBetweenJumps + kShortestWait;
    }
}

EndCutsceneCrowdJump& addCrowd(Scene& scene, Color light) {
    Object& stands = scene.add("crowd");
    auto& crowd = stands.attach<EndCutsceneCrowdJump>();
    const Curve upAndDown{{0, 0}, {0.45f, 1}, {1, 0}};
    // The constant seed seats the same crowd each time the scene is built.
    RandomStream seating(kKindsOfFan);
    int kind = 0;
    for (const Row& row : kRows) {
        // The random start keeps the rows from lining up, and seats narrow with the row's scale:
        // 0.95 * 0.78 = 0.74 at the back.
        for (float x = -kWholeView.x / 2 + seating.value(); x < kWholeView.x / 2; x += kSeatWidth * row.scale) {
            // Never two alike side by side.
            kind = (kind + seating.integer(1, kKindsOfFan - 1)) % kKindsOfFan;
            Object& fan = stands.add("fan", {x, row.y - seating.range(0, 0.1f), row.z});
            fan.scaled(x > 0 ? -row.scale : row.scale, row.scale)
                .with<Sprite>(fmt::format("battle/stadium/fan{}", kind), light)
                .with<Animate>(Tween::once(kShortestWait).yTo(row.y + kJumpHeight, upAndDown).on(Tween::Events::none));
            crowd.crowdMembers.push_back({fan});
        }
    }
    return crowd;
}

}  // namespace mire
