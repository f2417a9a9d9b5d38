#include "battle/weapons/extra_animation.h"

#include "battle/battle_duck.h"
#include "shell/effects/templates.h"

namespace mire {
namespace {

class AnimationEventManager : public Behaviour {
public:
    AnimationEventManager() {
        receive("Hit", [this] { object().findInParents<BattleDuck>()->Hit(); });
        receive("AnimationOver", [this] { object().findInParents<BattleDuck>()->AnimationOver(); });
    }
};

}  // namespace

std::vector<ExtraAnimation> loadExtraAnimations() {
    const HitFXInfo spark{{7, 1.6f}, Effects::hitSpark()};
    const ExtraAnimation charge{.name = "melee",
                                .normalCurve = {{0, 0}, {0.5f, 1}, {1, 0}},
                                .normalAmount = 5.2f,
                                .specialSameAsNormal = true,
                                .normalHitFXInfo = spark,
                                .specialHitFXInfo = spark};
    return std::vector(DuckGraphics::get().weaponIcons.size() + 1, charge);
}

Pebble slingshotPebble(Items::Element) { return {}; }

Template potionPuff() { return Effects::pop(); }

void armRig(Object& rig) { rig.with<AnimationEventManager>().get<Animator>().addClips("battle"); }

}  // namespace mire
