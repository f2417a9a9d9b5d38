/*
 * Turns templates into live objects and keeps a table of them by path. Both `instantiate`
 * overloads go through `makeCopy`, which creates the object first and then has the world run the
 * builder on it.
 */
#include "engine/template.h"

#include <map>
#include <stdexcept>

#include "engine/log.h"
#include "engine/world.h"

namespace mire {
namespace {

// The transparent comparator lets `load` search by a `std::string_view` without making a string.
std::map<std::string, Template, std::less<>> resources;

Object& makeCopy(const Template& source, Object* parent, Vec3 position) {
    if (!source) throw std::invalid_argument(fmt::format("the template \"{}\" is empty", source.name));
    World& world = World::get();
    Object& copy = world.createObject(source.name + "(Clone)", position, parent);
    world.build([&] { source.build(copy); });
    return copy;
}

}  // namespace

Object& instantiate(const Template& source, Vec3 position) { return makeCopy(source, nullptr, position); }

Object& instantiate(const Template& source, Object& parent, Vec3 localPosition) {
    return makeCopy(source, &parent, localPosition);
}

// Defining a path again replaces its template.
void Resources::define(std::string path, Template source) { resources[std::move(path)] = std::move(source); }

const Template& Resources::load(std::string_view path) {
    const auto found = resources.find(path);
    if (found == resources.end()) throw std::out_of_range(fmt::format("there is no resource \"{}\"", path));
    return found->second;
}

}  // namespace mire
