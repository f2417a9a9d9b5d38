#pragma once

#include "engine/ref.h"

namespace mire {

class Object;

/// One aspect of an object: a sprite, a collider, a behaviour. Made by `Object::attach` or `Object::with`.
///
/// A constructor only takes values: `object()` is not known yet. The callbacks are called by the engine.
class Component : public Entity {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Awake, enabled and on an active object: between `onEnable` and `onDisable`.
    bool isLive() const { return live_; }

    /// Takes this component off its object at the end of the frame. To remove the whole object, use
    /// `object().destroy()`.
    void remove();

    /// The creation step: once, when its builder is done (see `instantiate`) and its object is first active.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Only for a component that has been awake.
    virtual void onDestroy() {}

protected:
    /// Asks for the two callbacks below. They are for engine components that mirror the hierarchy elsewhere; they must
    /// only take note, and change no object.
    void watchTransform();
    /// The world transform went out of date. Not called again until it has been read.
    virtual void onTransformChanged() {}
    /// The object's layer changed, or it or one of its ancestors got another parent.
    virtual void onHierarchyChanged() {}

private:
    friend class Object;
    friend class World;

    /// Delivers whichever of `awake`, `onEnable` and `onDisable` is due.
    void refresh();
    virtual void objectDeactivated() {}

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool built_ = false;  ///< its builder is done with it
    bool awake_ = false;
    bool live_ = false;
    bool removed_ = false;
    bool dead_ = false;  ///< past `onDestroy`, about to be freed
};

}  // namespace mire
