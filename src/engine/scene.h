#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace mire {

class Camera;

/// The loaded scene: what a scene's function builds on, and where behaviours look for one another.
/// Searches see active objects only, persistent ones included, in order of creation.
class Scene {
public:
    const std::string& name() const { return name_; }
    /// Its place in the catalogue.
    int index() const { return index_; }

    /// Makes an object without a parent and returns it.
    Object& add(std::string objectName, Vec3 position = {});
    /// The main camera. Every scene begins with one, at (0, 0, -10) with an orthographic size of 5.
    Camera& camera() const { return *camera_; }

    /// The first component of a class or an interface, if any.
    template <class T>
    Ref<T> find() const {
        const auto found = search(&is<T>, 1);
        return found.empty() ? Ref<T>() : componentCast<T>(*found.front());
    }
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> all;
        for (Component* component : search(&is<T>, SIZE_MAX)) all.push_back(componentCast<T>(*component));
        return all;
    }

    /// These walk the whole scene: look once and keep the handle.
    Ref<Object> findNamed(std::string_view objectName) const;
    std::vector<Ref<Object>> findAllTagged(std::string_view tag) const;
    std::vector<Ref<Object>> activeObjects() const;
    /// Active or not.
    int objectCount() const;

private:
    friend class Scenes;

    template <class T>
    static bool is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    static std::vector<Component*> search(bool (*matches)(Component&), std::size_t limit);

    std::string name_;
    int index_ = -1;
    Ref<Camera> camera_;
};

/// The loaded scene.
Scene& scene();

/// A load in the background. It stops at a progress of 0.9 until `allowActivation` is set.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
    /// The new scene is the loaded one.
    bool done = false;
};

/// The catalogue of scenes, and changes between them. A change waits for the end of the frame; the last request wins.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    static void define(std::string name, Builder builder);
    static bool exists(std::string_view name);
    /// In the order of definition.
    static std::vector<std::string> names();

    /// An unknown name is logged as an error, and the scene stays.
    static void load(std::string name);
    static std::shared_ptr<SceneLoad> loadInBackground(std::string name);
    /// How many scenes have been loaded; it tells a reload from the scene before it.
    static int loadCount();

private:
    friend class Engine;

    /// Carries out a request that is due. True if the scene changed.
    static bool applyRequest();
    static void reset();
};

}  // namespace mire
