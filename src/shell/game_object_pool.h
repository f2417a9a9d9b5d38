#pragma once

#include <deque>

#include "engine/template.h"

namespace mire {

/// Recycles objects that a game spawns over and over, first in, first out. A taken object is as it was when it was put
/// back: the taker places and resets it.
class GameObjectPool {
public:
    /// A pool that holds only what is put into it.
    GameObjectPool() = default;
    /// A pool that makes a copy of `gameObject` whenever it is empty.
    explicit GameObjectPool(Template gameObject) : first_gameObject(std::move(gameObject)) {}

    /// Lets the pool grow from `gameObject`, and queues a first object of that kind.
    void SetExpandable(Template gameObject);
    void SetUnexpandable() { first_gameObject = {}; }
    bool is_expandable() const { return static_cast<bool>(first_gameObject); }

    /// An active object. Throws if the pool is empty and may not grow.
    Object& Take();
    /// Deactivates `item` and queues it, unless it is queued already.
    void Put(Object& item);

private:
    Template first_gameObject;
    std::deque<Ref<Object>> queue_;
};

}  // namespace mire
