/*
 * Keeps a catalogue of scene builders and replaces the loaded scene by running one of them. Asking
 * for a scene only files a request; `applyRequest` carries it out later by clearing the world,
 * refilling the one `Scene` and building into it. The objects themselves live in `World`, so the
 * searches here walk its list.
 */
#include "engine/scene.h"

#include <optional>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/world.h"

namespace mire {
namespace {

// `load` starts a request at this value, so the next `applyRequest` may act on it. A background
// load starts at 0 and reaches it only there.
constexpr float kReadyProgress = 0.9f;

struct Definition {
    std::string name;
    Scenes::Builder builder;
};

struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load;
};

std::vector<Definition> catalogue;
std::optional<Request> request;
int loads = 0;

auto definitionOf(std::string_view name) { return std::ranges::find(catalogue, name, &Definition::name); }

template <class Test>
Ref<Object> firstActive(Test passes) {
    for (const auto& object : World::get().objects()) {
        if (object->activeInHierarchy() && passes(*object)) return *object;
    }
    return {};
}

}  // namespace

Scene& scene() {
    static Scene loaded;
    return loaded;
}

Object& Scene::add(std::string objectName, Vec3 position) {
    return World::get().createObject(std::move(objectName), position, nullptr);
}

Ref<Object> Scene::findNamed(std::string_view objectName) const {
    return firstActive([&](const Object& object) { return object.name == objectName; });
}

std::vector<Ref<Object>> Scene::findAllTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found = activeObjects();
    std::erase_if(found, [&](const Ref<Object>& object) { return object->tag != tag; });
    return found;
}

std::vector<Ref<Object>> Scene::activeObjects() const {
    std::vector<Ref<Object>> found;
    for (const auto& object : World::get().objects()) {
        if (object->activeInHierarchy()) found.emplace_back(*object);
    }
    return found;
}

int Scene::objectCount() const { return static_cast<int>(World::get().objects().size()); }

std::vector<Component*> Scene::search(bool (*matches)(Component&), std::size_t limit) {
    return World::get().search(matches, limit);
}

void Scenes::define(std::string name, Builder builder) {
    // A known name keeps its place, and so its index; only its builder is replaced.
    if (!exists(name)) catalogue.push_back({name, {}});
    definitionOf(name)->builder = std::move(builder);
}

bool Scenes::exists(std::string_view name) { return definitionOf(name) != catalogue.end(); }

std::vector<std::string> Scenes::names() {
    std::vector<std::string> all;
    for (const Definition& definition : catalogue) all.push_back(definition.name);
    return all;
}

void Scenes::load(std::string name) { loadInBackground(std::move(name))->progress = kReadyProgress; }

// A new request replaces a pending one, whose `SceneLoad` then never turns done. An unknown name
// leaves the pending request alone and returns a load that stays at `done == false`.
std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    if (exists(name)) {
        request = {std::move(name), load};
    } else {
        Log::error("There is no scene \"{}\"", name);
    }
    return load;
}

int Scenes::loadCount() { return loads; }

// A scene is built within one frame, so a background load has nothing to do but wait a frame for its label to show.
bool Scenes::applyRequest() {
    if (!request) return false;
    // The exchange runs even when activation is held back. From 0, the first call stores 0.9 and
    // returns false; the second reads 0.9 and may go on.
    const bool wasReady = std::exchange(request->load->progress, kReadyProgress) >= kReadyProgress;
    if (!wasReady || !request->load->allowActivation) return false;

    // Emptied before the builder runs, so a load that the builder asks for is kept for a later
    // call.
    const Request taken = *std::exchange(request, std::nullopt);
    World& world = World::get();
    world.clear(/*keepPersistent=*/true);

    // Always found: the name was checked when requested, and only `reset` removes definitions,
    // along with the request.
    const auto definition = definitionOf(taken.name);
    Scene& next = scene();
    next.name_ = taken.name;
    next.index_ = static_cast<int>(definition - catalogue.begin());
    Time::frame.sceneStart = Time::time();
    ++loads;
    *taken.load = {.progress = 1, .done = true};
    // The lambda holds a copy of the builder, so a `define` during the build can't destroy the
    // running function. The camera comes first because the builder may call `camera()`.
    world.build([&next, builder = definition->builder] {
        next.camera_ = next.add("Main Camera", {0, 0, -10}).tagged("MainCamera").attach<Camera>();
        builder(next);
    });
    return true;
}

void Scenes::reset() {
    World::get().clear(/*keepPersistent=*/false);
    catalogue.clear();
    request.reset();
    loads = 0;
    scene() = {};
}

}  // namespace mire
