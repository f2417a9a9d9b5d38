/*
 * Derives a component's live state from its flags and its object, and delivers the callbacks that
 * a change calls for.
 */
#include "engine/component.h"

#include "engine/world.h"

namespace mire {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refresh();
}

void Component::remove() { World::get().remove(*this); }

void Component::watchTransform() { object_->watched_ = true; }

void Component::refresh() {
    if (!built_) return;
    World& world = World::get();
    if (!awake_ && !dead_ && object_->activeInHierarchy()) {
        // Set before the call, so that a refresh from within `awake` cannot deliver it a second
        // time.
        awake_ = true;
        world.call(*this, [this] { awake(); });
    }
    const bool live = awake_ && enabled_ && !dead_ && object_->activeInHierarchy();
    if (live == live_) return;
    live_ = live;
    if (live) world.scheduleStart(*this);
    world.call(*this, [&] { live ? onEnable() : onDisable(); });
}

}  // namespace mire
