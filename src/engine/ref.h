#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace mire {

/// Something that a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Never 0 and never used twice; it rises in the order of creation.
    std::uint64_t id() const { return *slot_; }

protected:
    Entity();
    ~Entity();

private:
    template <class>
    friend class Ref;

    /// A cell that outlives the entity. It holds the id, which doubles as the cell's generation, until the entity dies.
    std::uint64_t* slot_;
};

[[noreturn]] void throwDeadRef(const std::type_info& pointerType);

/// A handle to an object or a component. It turns false when its target is destroyed; following it then throws, which
/// the engine logs as an error that ends the current callback. Fields hold these, never pointers or references.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target, target) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.get()), slot_(other.slot_), id_(other.id_) {}
    /// Points at an interface that `owner` implements.
    Ref(T* target, const Entity& owner) : target_(target), slot_(owner.slot_), id_(owner.id()) {}

    /// The target, or null. Do not keep the pointer.
    T* get() const { return target_ && *slot_ == id_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!get()) throwDeadRef(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// All dead and empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    const std::uint64_t* slot_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace mire
