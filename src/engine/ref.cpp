#include "engine/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/world.h"

namespace mire {
namespace {

struct Slots {
    std::deque<std::uint64_t> cells;  // a deque never moves its elements
    std::vector<std::uint64_t*> free;
    std::uint64_t lastId = 0;
};

// Never destroyed: static handles and entities may be touched while the program exits.
Slots& slots() {
    static auto* const instance = new Slots;
    return *instance;
}

}  // namespace

Entity::Entity() {
    Slots& all = slots();
    if (all.free.empty()) all.free.push_back(&all.cells.emplace_back());
    slot_ = all.free.back();
    all.free.pop_back();
    *slot_ = ++all.lastId;
}

Entity::~Entity() {
    *slot_ = 0;
    slots().free.push_back(slot_);
}

void throwDeadRef(const std::type_info& pointerType) {
    throw std::runtime_error("followed an empty or dead handle (" + typeName(pointerType) + ")");
}

}  // namespace mire
