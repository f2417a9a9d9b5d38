/*
 * Registers groups with the stage while they are enabled, and measures a cull group's area.
 */
#include "engine/draw/groups.h"

#include "engine/draw/detail/stage.h"

namespace mire {

void DrawGroup::onEnable() { Stage::get().add(*this); }

void DrawGroup::onDisable() { Stage::get().remove(*this); }

void CullGroup::fit(float margin) {
    std::optional<Rect> all;
    for (const Ref<Renderer>& renderer : object().findAllInChildren<Renderer>()) {
        const Rect bounds = renderer->bounds();
        // The first renderer's bounds start the union, so the world's origin is not drawn into it.
        all = united(all.value_or(bounds), bounds);
    }
    area = (all ? inverseTransformed(*all, object().matrix()) : Rect{}).grown(margin);
}

}  // namespace mire
