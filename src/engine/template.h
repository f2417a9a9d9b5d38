#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace mire {

/// A recipe for an object, from which any number of copies can be made.
///
///     Template bombTemplate() {
///         return {"bomb", [](Object& bomb) { bomb.with<Sprite>("fx/bomb").with<CircleCollider>(0.4f); }};
///     }
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }

    /// Gives every later copy one more component, made from `args`.
    template <class T, class... Args>
    Template& with(Args... args) {
        build = [base = std::move(build), args...](Object& copy) {
            base(copy);
            copy.with<T>(args...);
        };
        return *this;
    }
};

/// Makes a copy named "<template>(Clone)" at a world position. Its components are awake when this returns (inside a
/// scene's or another template's builder: when that is done), and start later, so they see what the caller sets now.
Object& instantiate(const Template& source, Vec3 position = {});
Object& instantiate(const Template& source, Object& parent, Vec3 localPosition = {});

/// Templates by path, for code that cannot name the function that builds them.
namespace Resources {

void define(std::string path, Template source);
/// Throws if nothing was defined at `path`.
const Template& load(std::string_view path);

}  // namespace Resources
}  // namespace mire
