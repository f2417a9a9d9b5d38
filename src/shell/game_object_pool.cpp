#include "shell/game_object_pool.h"

#include <stdexcept>

#include "engine/log.h"

namespace mire {

void GameObjectPool::SetExpandable(Template gameObject) {
    first_gameObject = std::move(gameObject);
    Put(instantiate(first_gameObject));
}

Object& GameObjectPool::Take() {
    std::erase_if(queue_, [](const Ref<Object>& item) { return !item || item->isDoomed(); });
    if (!queue_.empty()) {
        Object& item = *queue_.front();
        queue_.pop_front();
        Log::info("Getting object from pool: {}", item.name);
        item.setActive(true);
        return item;
    }
    if (!is_expandable()) {
        throw std::runtime_error("Pool is empty and is not set to expandable. Set using 'SetExpandable' method.");
    }
    Log::info("Creating first pool object");
    Object& copy = instantiate(first_gameObject);
    copy.setActive(true);
    return copy;
}

void GameObjectPool::Put(Object& item) {
    // Two contacts in one step may both return it; queued twice, it would later serve two takers at once.
    if (std::find(queue_.begin(), queue_.end(), Ref<Object>(item)) == queue_.end()) queue_.emplace_back(item);
    item.setActive(false);
}

}  // namespace mire
