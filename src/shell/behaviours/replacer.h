#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

/// When it starts, puts a copy of `newObject` in the place of every active object whose name contains `oldObject`.
/// The old object's local scale becomes the copy's world scale.
class Replacer : public Behaviour {
public:
    std::string oldObject;
    Template newObject;

    Replacer(std::string namePart, Template replacement)
        : oldObject(std::move(namePart)), newObject(std::move(replacement)) {}

    void start() override;
};

}  // namespace mire
