#pragma once

#include "engine/object.h"

namespace mire {

/// The alpha of the first sprite, or label, on or below an object; 1 if there is none. A `Fill` counts as a sprite.
float spriteOpacity(const Object& root);
float textOpacity(const Object& root);

/// Gives that alpha to all of them.
void setSpriteOpacity(Object& root, float alpha);
void setTextOpacity(Object& root, float alpha);

}  // namespace mire
