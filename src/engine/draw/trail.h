#pragma once

#include <vector>

#include "engine/curve.h"
#include "engine/draw/renderer.h"

namespace mire {

/// A band that its object leaves behind in the world. Put it on a child a little behind the object's sprite.
///
///     ball.add("trail", {0, 0, 0.1f}).with<Trail>(0.3f, 0.5f, Color::hex(0xffd23e));
class Trail : public Renderer {
public:
    /// How long each stretch lasts, in game time.
    float seconds = 0.3f;
    /// In world units, at the object and at the far end.
    float width = 0.3f, endWidth = 0;
    /// From the object (0) to the far end (1), multiplied by `color`.
    Gradient gradient = {{0, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 0}}};

    Trail() = default;
    Trail(float lasting, float startWidth, Color tint = {}) : seconds(lasting), width(startWidth) { color = tint; }

    /// Forgets where the object has been, as deactivating it does. Call it in the frame in which the object jumps.
    void clear();
    /// From the far end to the object.
    const std::vector<Vec2>& points() const { return points_; }

    Rect localBounds() const override;

private:
    void onDisable() override;
    void lateUpdate() override;
    void draw(Painter& painter) override;
    bool inWorldSpace() const override { return true; }

    void follow(Vec2 position);
    void expire();

    std::vector<Vec2> points_;
    std::vector<double> times_;  ///< when the object was at each point
};

}  // namespace mire
