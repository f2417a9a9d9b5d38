#pragma once

#include "look/duck_look.h"

namespace mire {

class Object;
class TextInput;

/// The player's duck, large and undressed, which answers each change of its look and of the name in `nameInput`.
Object& addPreviewDuck(Object& parent, Vec3 position, TextInput& nameInput);

/// The player's duck with one feature, such as `&DuckLook::hairId`, held at `id`: the picture on a chooser.
Object& addVariantDuck(Object& parent, int DuckLook::*feature, int id);

}  // namespace mire
