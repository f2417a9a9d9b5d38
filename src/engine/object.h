#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace mire {

class Behaviour;

/// The optional argument of a named message or an animation event.
struct Message {
    std::string text;
    Ref<Component> component;
    Ref<Object> object;
};

/// A thing in the scene: a transform, children and components. The scene owns it; keep a `Ref<Object>`.
///
///     scene.add("raft", {0, -3.2f}).with<Sprite>("swamp/raft").with<BoxCollider>(Vec2{8, 0.6f});
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    // Building. All but `add` and `attach` return this object, so that they chain.

    /// Makes a child and returns it.
    Object& add(std::string childName, Vec3 localPosition = {});
    /// Adds a component made from `args` and returns it.
    template <class T, class... Args>
    T& attach(Args&&... args);
    /// Adds a component made from `args`.
    template <class T, class... Args>
    requires std::constructible_from<T, Args...> Object& with(Args&&... args) {
        attach<T>(std::forward<Args>(args)...);
        return *this;
    }
    /// Adds a component and lets `setUp` fill in its fields.
    template <class T, std::invocable<T&> SetUp>
    Object& with(SetUp&& setUp) {
        setUp(attach<T>());
        return *this;
    }
    Object& tagged(std::string newTag);
    Object& onLayer(int layer);
    /// Local x and y scale.
    Object& scaled(float factor) { return scaled(factor, factor); }
    Object& scaled(float x, float y);
    /// Local angle about z, in degrees.
    Object& rotated(float degrees);
    Object& inactive();

    // Components. `T` may be a base class or an interface.

    /// The first component of that type; throws if there is none.
    template <class T>
    T& get() const;
    /// The first component of that type, if any.
    template <class T>
    Ref<T> find() const;
    /// The same on this object or the nearest one above it.
    template <class T>
    Ref<T> findInParents() const;
    /// The same on this object or below it, depth first, active or not.
    template <class T>
    Ref<T> findInChildren() const;
    template <class T>
    std::vector<Ref<T>> findAllInChildren() const;

    /// Calls `callback` on each live behaviour of this object, as the engine does: a failure is logged and ends that
    /// call.
    void notify(const std::function<void(Behaviour&)>& callback);
    /// Calls the handlers that this object's behaviours gave to `receive`. Logs a warning if there is none.
    void sendMessage(std::string_view messageName, const Message& message = {});

    // Hierarchy

    Ref<Object> parent() const { return parent_; }
    /// Keeps the world position, angle and scale, unless told to keep the local ones.
    void setParent(Ref<Object> parent, bool keepWorldTransform = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws if there is none.
    Object& child(int index) const;
    /// By name, or by a path such as "body/wing". Throws if there is none.
    Object& child(std::string_view path) const;
    Ref<Object> findChild(std::string_view path) const;
    /// The first object of that name anywhere below this one, depth first, active or not.
    Ref<Object> findDescendant(std::string_view descendantName) const;
    /// A copy of the list, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// True for the object itself too.
    bool isInside(const Object& ancestor) const;

    // State

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void setActive(bool active);
    /// The physics layer, 0 to 31.
    int layer() const { return layer_; }
    /// Lets the object survive scene loads whenever it has no parent.
    void keepAcrossScenes() { persistent_ = true; }
    /// Removes the object and its children at the end of the frame, or after `delay` seconds of game time.
    void destroy(float delay = 0);
    /// It, or an object above it, will be gone at the end of this frame.
    bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }

    // Transform. Angles are Euler angles in degrees, read back as 0 to 360; smaller z is in front.

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localAngles() const { return localAngles_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalAngles(Vec3 angles);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix().origin; }
    Vec3 angles() const;
    /// The world angle about z.
    float angle() const { return angles().z; }
    /// The product of the scales from the root down, with their signs.
    Vec3 worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }
    void setPosition(Vec3 position);
    void setAngles(Vec3 angles);

    /// From local space to the world.
    const Matrix& matrix() const {
        if (stale_) updateMatrix();
        return matrix_;
    }
    Vec3 toWorld(Vec3 localPoint) const { return matrix().point(localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const { return matrix().inversePoint(worldPoint); }

private:
    friend class Component;
    friend class World;

    /// The per-frame callbacks that a behaviour's class overrides; it is left out of the others' lists.
    struct Phases {
        bool fixedUpdate = false, update = false, animationUpdate = false, lateUpdate = false;
    };
    template <class T>
    static constexpr Phases phasesOf();

    Object() = default;
    void adopt(std::unique_ptr<Component> component, Phases phases);
    [[noreturn]] void throwMissing(const std::type_info& component) const;
    template <class T>
    void collect(std::vector<Ref<T>>& found) const;

    void refreshActivation();
    void updateActiveFlags(std::vector<Object*>& changed);
    void transformChanged();
    void hierarchyChanged();
    void updateMatrix() const;

    mutable Matrix matrix_;
    mutable bool stale_ = true;
    bool watched_ = false;
    bool activeSelf_ = true, active_ = true;
    bool persistent_ = false, doomed_ = false, dead_ = false;
    int layer_ = 0;
    Vec3 localPosition_, localAngles_, localScale_{1, 1, 1};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace mire

#include "engine/object_templates.h"
