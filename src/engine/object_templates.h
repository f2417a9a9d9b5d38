#pragma once

// The templates of Object, kept out of its contract.
#include <typeinfo>

#include "engine/object.h"

namespace mire {

/// `component` as a `T`, which may be an interface that is no component itself.
template <class T>
Ref<T> componentCast(Component& component) {
    // A class that none derives from is told by its type alone, which costs far less than a search of the hierarchy.
    if constexpr (std::is_final_v<T>) {
        return typeid(component) == typeid(T) ? Ref<T>(static_cast<T*>(&component), component) : Ref<T>();
    }
    return Ref<T>(dynamic_cast<T*>(&component), component);
}

// A callback that T does not override is still a member of Behaviour.
template <class T>
constexpr Object::Phases Object::phasesOf() {
    if constexpr (std::derived_from<T, Behaviour>) {
        using Inherited = void (Behaviour::*)();
        return {!requires {requires std::same_as<decltype(&T::fixedUpdate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::update), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::animationUpdate), Inherited>; }
    , !requires { requires std::same_as<decltype(&T::lateUpdate), Inherited>; }
};
}  // namespace mire
return {};
}

template <class T, class... Args>
T& Object::attach(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    adopt(std::unique_ptr<Component>(component), phasesOf<T>());
    return *component;
}

template <class T>
T& Object::get() const {
    T* component = find<T>().get();
    if (!component) throwMissing(typeid(T));
    return *component;
}

template <class T>
Ref<T> Object::find() const {
    for (const auto& component : components_) {
        if (Ref<T> found = componentCast<T>(*component)) return found;
    }
    return {};
}

template <class T>
Ref<T> Object::findInParents() const {
    Ref<T> found = find<T>();
    return found || !parent_ ? found : parent_->findInParents<T>();
}

template <class T>
Ref<T> Object::findInChildren() const {
    Ref<T> found = find<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        found = (*child)->findInChildren<T>();
    }
    return found;
}

template <class T>
std::vector<Ref<T>> Object::findAllInChildren() const {
    std::vector<Ref<T>> found;
    collect(found);
    return found;
}

template <class T>
void Object::collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
        if (Ref<T> match = componentCast<T>(*component)) found.push_back(match);
    }
    for (const Object* child : children_) child->collect(found);
}

}  // namespace mire
