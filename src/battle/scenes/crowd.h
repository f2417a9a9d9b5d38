#pragma once

#include <vector>

#include "engine/behaviour.h"

namespace mire {

class Scene;

/// Makes the members of a crowd jump, each at its own random moments.
class EndCutsceneCrowdJump : public Behaviour {
public:
    struct CrowdMember {
        /// Its `Animate` is the jump.
        Ref<Object> crowdMemberObject;
        float waitTimeUntilNextJump = 2;
        /// Seconds since the last jump.
        float i = 0;
    };

    float maxWaitTimeBetweenJumps = 0.5f;
    std::vector<CrowdMember> crowdMembers;

    void update() override;
};

/// The light on a crowd. It is dimmed, so that the fighters stand out.
inline constexpr Color kCrowdByDay = Color::hex(0xe6d6cc), kCrowdByNight = Color::hex(0x9f94cf);
/// The longest wait between jumps of a crowd that has nothing to celebrate yet.
inline constexpr float kIdleCrowdWait = 4;

/// Fills the stands of the backdrops "battle/fair" and "battle/grand".
EndCutsceneCrowdJump& addCrowd(Scene& scene, Color light);

}  // namespace mire
