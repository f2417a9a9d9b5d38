/*
 * Keeps the tree of objects: names and paths, parents, activation, components and transforms. Each
 * object stores its transform relative to its parent and caches the world matrix, which any change
 * marks stale for the whole subtree. Activation works likewise from two flags, the object's own
 * wish and the result after its parents have had their say. Component callbacks run in the middle
 * of several of these walks, so the order of flags, links and callbacks matters.
 */
#include "engine/object.h"

#include <stdexcept>

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/world.h"

namespace mire {

Object& Object::add(std::string childName, Vec3 localPosition) {
    return World::get().createObject(std::move(childName), localPosition, this);
}

Object& Object::tagged(std::string newTag) {
    tag = std::move(newTag);
    return *this;
}

// The range check comes before any change, so a throw leaves the layer as it was.
Object& Object::onLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    layer_ = layer;
    hierarchyChanged();
    return *this;
}

Object& Object::scaled(float x, float y) {
    setLocalScale({x, y, localScale_.z});
    return *this;
}

// Replaces all three local angles, setting x and y to 0, and does not add to the present turn.
Object& Object::rotated(float degrees) {
    setLocalAngles({0, 0, degrees});
    return *this;
}

Object& Object::inactive() {
    setActive(false);
    return *this;
}

void Object::adopt(std::unique_ptr<Component> component, Phases phases) {
    // Set before the world hears of the component, so that it can already reach its object. The
    // object owns it from the next line on.
    component->object_ = this;
    World::get().addComponent(*components_.emplace_back(std::move(component)), phases);
}

void Object::throwMissing(const std::type_info& component) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", name, typeName(component)));
}

// Callbacks may attach components, so these loops go by index and leave out the newcomers.
void Object::notify(const std::function<void(Behaviour&)>& callback) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        // Asked afresh just before each call, so that what an earlier callback changed is taken
        // into account.
        if (behaviour && behaviour->isLive()) World::get().call(*behaviour, [&] { callback(*behaviour); });
    }
}

void Object::sendMessage(std::string_view messageName, const Message& message) {
    bool received = false;
    // `active_` is checked on every round: a handler that deactivates the object stops the rest,
    // and an inactive object receives nothing and gets the warning.
    for (std::size_t i = 0, count = components_.size(); i < count && active_; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour) continue;
        // Only the first receiver of that name on each behaviour is called, but every behaviour
        // that has one gets the message.
        const auto receiver = std::ranges::find(behaviour->receivers_, messageName, &Behaviour::Receiver::name);
        if (receiver == behaviour->receivers_.end()) continue;
        received = true;
        World::get().call(*behaviour, [&] { receiver->handler(message); });
    }
    if (!received) Log::warning("The message \"{}\" has no receiver on \"{}\"", messageName, name);
}

void Object::setParent(Ref<Object> parent, bool keepWorldTransform) {
    Object* const next = parent.get();
    if (next == parent_) return;
    // `isInside` counts the object itself, so this refuses both the object and its descendants as
    // a parent. A loop would make the recursive walks endless.
    if (next && next->isInside(*this)) throw std::invalid_argument(fmt::format("\"{}\" cannot hold itself", name));

    // World values have to be read while the old parent is still linked.
    const Vec3 oldPosition = position(), oldAngles = angles(), oldScale = worldScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = next;
    if (parent_) parent_->children_.push_back(this);
    // Needed even when the local values stay the same, because the setters below return early on
    // equal values while the parent's matrix is a different one.
    transformChanged();

    if (keepWorldTransform) {
        const Vec3 above = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
        // World scale 6 under an outer scale of 2 becomes 3. Under 0 no local scale can restore
        // it, so the world value is kept instead of an infinity that `setLocalScale` would refuse.
        const auto within = [](float world, float outer) { return outer == 0 ? world : world / outer; };
        setLocalScale({within(oldScale.x, above.x), within(oldScale.y, above.y), within(oldScale.z, above.z)});
        setPosition(oldPosition);
        setAngles(oldAngles);
    }
    hierarchyChanged();
    // Comes last because it runs component callbacks, which should find the links and transform
    // settled. Moving under an inactive parent deactivates the subtree here.
    refreshActivation();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("\"{}\" has no child {}", name, index));
    return *children_[index];
}

Object& Object::child(std::string_view path) const {
    const Ref<Object> found = findChild(path);
    if (!found) throw std::out_of_range(fmt::format("\"{}\" has no child \"{}\"", name, path));
    return *found;
}

Ref<Object> Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto first = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (first == children_.end()) return {};
    // "Arm/Hand" looks for "Hand" in the first child called "Arm" only; a second "Arm" is not
    // tried.
    return slash == path.npos ? *first : (*first)->findChild(path.substr(slash + 1));
}

Ref<Object> Object::findDescendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        // Goes depth first: a match deep inside an earlier child wins over a later direct child.
        if (Ref<Object> found = child->findDescendant(descendantName)) return found;
    }
    return {};
}

// A copy, so the caller can reparent children while going through it.
std::vector<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Object::setActive(bool active) {
    // Records the object's own wish; under an inactive parent it takes effect once the parent is
    // active again.
    activeSelf_ = active;
    refreshActivation();
}

// All flags first, then the callbacks: a callback sees the whole subtree in its new state, and may change it again.
void Object::refreshActivation() {
    std::vector<Object*> changed;
    updateActiveFlags(changed);
    for (Object* object : changed) {
        // The size is read anew each round, so components attached by these callbacks are
        // refreshed as well.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (!object->active_) component.objectDeactivated();
            component.refresh();
        }
    }
}

void Object::updateActiveFlags(std::vector<Object*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // Children depend on this object only through `active_`, so an unchanged flag ends the walk.
    // It also keeps a child switched off by itself out of `changed` when its parent comes back.
    if (active == active_) return;
    active_ = active;
    changed.push_back(this);
    for (Object* child : children_) child->updateActiveFlags(changed);
}

void Object::destroy(float delay) { World::get().destroy(*this, delay); }

void Object::setLocalPosition(Vec3 position) {
    // NaN equals nothing, itself included, so it gets past this test to the finite check, which
    // logs it and keeps the old position.
    if (position == localPosition_) return;
    if (!position.isFinite()) return Log::error("\"{}\" was given a position that is not finite", name);
    localPosition_ = position;
    transformChanged();
}

void Object::setLocalAngles(Vec3 angles) {
    // Has to precede the wrapping, since `repeat` turns NaN and infinity into 0 and would hide
    // them.
    if (!angles.isFinite()) return Log::error("\"{}\" was given an angle that is not finite", name);
    const auto wrap = [](float degrees) { return degrees >= 0 && degrees < 360 ? degrees : repeat(degrees, 360); };
    angles = {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
    // Compared after wrapping, so that setting 370 on an object at 10 changes nothing.
    if (angles == localAngles_) return;
    localAngles_ = angles;
    transformChanged();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    if (!scale.isFinite()) return Log::error("\"{}\" was given a scale that is not finite", name);
    localScale_ = scale;
    transformChanged();
}

// Angles add up axis by axis, which is exact for turns in the plane. Under a mirror a turn goes the other way round.
Vec3 Object::angles() const {
    if (!parent_) return localAngles_;
    // Only z changes its sense. Under a mirrored parent at 30 degrees, a local 10 gives 30 - 10 =
    // 20.
    const float sense = parent_->matrix().mirrors() ? -1 : 1;
    const Vec3 sum = parent_->angles() + localAngles_ * Vec3{1, 1, sense};
    return {repeat(sum.x, 360), repeat(sum.y, 360), repeat(sum.z, 360)};
}

void Object::setAngles(Vec3 angles) {
    if (!parent_) return setLocalAngles(angles);
    const float sense = parent_->matrix().mirrors() ? -1 : 1;
    // Undoes `angles`: in that example, world 20 gives (20 - 30) * -1 = 10.
    setLocalAngles((angles - parent_->angles()) * Vec3{1, 1, sense});
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

// A stale object has only stale descendants, so the walk can stop at it.
void Object::transformChanged() {
    if (stale_) return;
    // Set before the callbacks, so that one which moves this object again returns at the check
    // above while the flag stands.
    stale_ = true;
    if (watched_) {
        for (const auto& component : components_) component->onTransformChanged();
    }
    for (Object* child : children_) child->transformChanged();
}

void Object::hierarchyChanged() {
    if (watched_) {
        for (const auto& component : components_) component->onHierarchyChanged();
    }
    // No flag marks this as done, so each call visits the whole subtree.
    for (Object* child : children_) child->hierarchyChanged();
}

void Object::updateMatrix() const {
    matrix_ = Matrix::compose(localPosition_, localAngles_, localScale_);
    // The parent's matrix goes on the left, so a point passes through the local transform first.
    if (parent_) matrix_ = parent_->matrix() * matrix_;
    stale_ = false;
}

}  // namespace mire
