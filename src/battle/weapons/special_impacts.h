#pragma once

#include <string_view>

#include "core/items.h"
#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

/// Where a blow meets the other duck's face, in world units from the attacker's feet (see extra_animation.h).
inline constexpr Vec2 kFace{7, 1.6f};

/// Holds the pieces of an impact, each of which removes itself; once the last is out and gone, `kill` removes the
/// impact too, so that no empty holder outlives its blow.
class BattleVFX : public Behaviour {
public:
    /// Game seconds from the impact's start to its last piece.
    float lastPieceAt = 0;

    void kill() { object().destroy(); }

    void lateUpdate() override;

private:
    float age_ = 0;
};

/// The colour of an element's sparks and shots; none for no element.
Color colourOf(Items::Element element);

/// A special's blow: a bigger spark, and the burst of its element.
Template impactOf(Items::Element element, float scale = 1.5f);

/// The impact of each weapon that is swung up close, laid out about the point of the blow; empty for any other. Each
/// such weapon has a clip "attk_<animation>_special" with its own motion, and lands at the same moment as the plain
/// swing.
Template meleeImpactOf(std::string_view animation);

}  // namespace mire
