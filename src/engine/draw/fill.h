#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace mire {

/// A rectangle about its object, in one colour or a vertical gradient: the cheapest way to cover much of the view.
///
///     sky.with<Fill>(Vec2{24, 10}, Color::hex(0x6ec6f2), Color::hex(0xd8f1fb));
///     dimmer.with<Fill>(Vec2{24, 10}, Color{0, 0, 0, 0.5f});
class Fill : public Renderer {
public:
    Vec2 size;
    /// Evenly spaced from the top edge to the bottom one, and multiplied by `color`.
    std::vector<Color> gradient;

    explicit Fill(Vec2 extent, Color tint = {}) : size(extent) { color = tint; }
    Fill(Vec2 extent, Color top, Color bottom) : size(extent), gradient{top, bottom} {}
    Fill(Vec2 extent, Color top, Color middle, Color bottom) : size(extent), gradient{top, middle, bottom} {}

    Rect localBounds() const override { return Rect::around({}, size); }

private:
    void draw(Painter& painter) override;
};

/// Blurs the whole view behind its object's z by `material.size`. Two in a row cost no more than one.
class ViewBlur : public Renderer {
public:
    explicit ViewBlur(float size = 0) { material.size = size; }

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;
    bool inWorldSpace() const override { return true; }
};

}  // namespace mire
