#include "engine/draw/trail.h"

#include "engine/draw/detail/ribbon.h"

namespace mire {
namespace {

/// Points closer than this would only make the band's corners flicker.
constexpr float kPointSpacing = 0.08f;

}  // namespace

void Trail::clear() {
    points_.clear();
    times_.clear();
}

void Trail::onDisable() {
    Renderer::onDisable();
    clear();
}

void Trail::lateUpdate() {
    follow(object().position().xy());
    expire();
}

// The last point stays on the object until it is far enough from the one before it to be left behind.
void Trail::follow(Vec2 position) {
    const std::size_t count = points_.size();
    if (count >= 2 && distance(points_[count - 2], points_.back()) < kPointSpacing) {
        points_.pop_back();
        times_.pop_back();
    }
    points_.push_back(position);
    times_.push_back(Time::time());
}

// The far end slides along its segment, so the band shortens smoothly.
void Trail::expire() {
    const double oldest = Time::time() - seconds;
    std::size_t gone = 0;
    while (gone + 1 < times_.size() && times_[gone + 1] <= oldest) ++gone;
    points_.erase(points_.begin(), points_.begin() + gone);
    times_.erase(times_.begin(), times_.begin() + gone);

    if (times_.size() < 2 || times_[0] >= oldest) return;
    points_[0] = lerp(points_[0], points_[1], static_cast<float>((oldest - times_[0]) / (times_[1] - times_[0])));
    times_[0] = oldest;
}

Rect Trail::localBounds() const { return Ribbon{points_, endWidth, width}.bounds(); }

void Trail::draw(Painter& painter) {
    const std::vector<Vec2> fromObject(points_.rbegin(), points_.rend());
    Ribbon{fromObject, width, endWidth, &gradient}.fill(painter, 1 / painter.pixelsPerUnit());
}

}  // namespace mire
