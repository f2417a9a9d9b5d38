/*
 * Reads and writes the alpha of what is drawn on or below an object. The getters take the first
 * match, while the setters overwrite all matches.
 */
#include "shell/tween/opacity.h"

#include "engine/draw/fill.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

namespace mire {
namespace {

// `Renderer` also covers labels, so the list is narrowed to the two kinds that count as sprites.
std::vector<Ref<Renderer>> spritesOf(const Object& root) {
    auto renderers = root.findAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return !dynamic_cast<Sprite*>(renderer.get()) && !dynamic_cast<Fill*>(renderer.get());
    });
    return renderers;
}

}  // namespace

float spriteOpacity(const Object& root) {
    const auto sprites = spritesOf(root);
    return sprites.empty() ? 1 : sprites.front()->color.a;
}

float textOpacity(const Object& root) {
    const Ref<Label> label = root.findInChildren<Label>();
    return label ? label->color.a : 1;
}

// Differences are lost: sprites at 0.3 and 1 are both at 0.5 after a call with 0.5.
void setSpriteOpacity(Object& root, float alpha) {
    for (const Ref<Renderer>& sprite : spritesOf(root)) sprite->color.a = alpha;
}

void setTextOpacity(Object& root, float alpha) {
    for (const Ref<Label>& label : root.findAllInChildren<Label>()) label->color.a = alpha;
}

}  // namespace mire
