/*
 * Ties renderers to the stage, which gains one when it is enabled, loses it when it is disabled
 * and unfiles it when the hierarchy changes. Visibility is worked out afresh from the main camera
 * on each call.
 */
#include "engine/draw/renderer.h"

#include "engine/camera.h"
#include "engine/draw/detail/stage.h"

namespace mire {

Rect Renderer::bounds() const { return inWorldSpace() ? localBounds() : transformed(localBounds(), object().matrix()); }

bool Renderer::isVisible() const {
    if (!isLive()) return false;
    const Camera& camera = Camera::main();
    return object().position().z >= camera.object().position().z && bounds().overlaps(camera.bounds());
}

Color Renderer::shownColor() const { return color * material.color * Stage::get().tintOf(object()); }

void Renderer::onEnable() {
    watchTransform();
    Stage::get().add(*this);
}

void Renderer::onDisable() { Stage::get().remove(*this); }

void Renderer::onHierarchyChanged() { Stage::get().unfile(*this); }

void VisibilityWatcher::lateUpdate() {
    if (!renderer_) renderer_ = object().findInChildren<Renderer>();
    const bool visible = renderer_ && renderer_->isVisible();
    // The new state is stored before the callback runs. As it starts false, a renderer that begins
    // out of view causes no call.
    if (std::exchange(visible_, visible) == visible) return;
    visible ? onBecameVisible() : onBecameInvisible();
}

}  // namespace mire
