#include "shell/backdrop.h"

#include "engine/camera.h"
#include "engine/draw/renderer.h"
#include "engine/scene.h"
#include "shell/backdrop_plan.h"

namespace mire {
namespace {

using Prop = BackdropLayer::Prop;
using Plan = std::shared_ptr<const BackdropPlan>;

/// The camera size at which every layer has the size it was drawn at.
constexpr float kRestSize = 5;
/// How far down the view the sky reaches its last colour.
constexpr float kHorizon = 0.68f;
/// Pieces that meet overlap by this many units, so that rounding opens no crack between them.
constexpr float kOverlap = 0.02f;
/// More than any shake of the camera.
constexpr float kViewMargin = 2;

/// Where a layer's plane lies in the world, for the camera as it is now.
struct Placement {
    Vec2 origin;
    float scale;

    Vec2 toWorld(Vec2 point) const { return origin + point * scale; }
    Rect toLayer(const Rect& area) const { return {(area.min - origin) / scale, (area.max - origin) / scale}; }
};

/// The first and last repeat of something that spans `low` to `high` to be seen between `from` and `to`.
struct Repeats {
    int first = 0, last = 0;

    Repeats(float low, float high, float period, float from, float to) {
        if (period == 0) return;
        first = -floorToInt((high - from) / period);
        last = floorToInt((to - low) / period);
    }
};

/// What the sky and the layers share. They keep no state: each picture follows from the camera and the clock.
class Scenery : public Renderer {
public:
    Scenery(Ref<Backdrop> backdrop, Plan plan) : backdrop_(backdrop), plan_(std::move(plan)) {}

    Rect localBounds() const override { return Camera::main().bounds().grown(kViewMargin); }

protected:
    const BackdropPlan& plan() const { return *plan_; }

    /// The farther a layer, the less it answers to the camera's travel and to its zoom.
    Placement place(const BackdropLayer& layer) const {
        const Camera& camera = Camera::main();
        const Vec2 eye = camera.object().position().xy();
        const Vec2 travel = eye - backdrop_->object().position().xy() + backdrop_->scroll;
        const float scale = lerp(camera.orthographicSize / kRestSize, 1, layer.parallax.x);
        return {eye - travel * layer.parallax * scale, scale};
    }

    /// What can be seen of depth `z`: the view, less what nearer strips hide at its foot.
    Rect uncoveredArea(const Painter& painter, float z) const {
        Rect area = painter.visibleArea();
        for (const BackdropLayer& layer : plan_->layers) {
            const bool solid = layer.isStrip && layer.extendsDown && layer.tint.a == 1 && !layer.additive;
            if (!solid || layer.z >= z) continue;
            const Prop& tile = layer.props.front();
            const float foot = tile.position.y + tile.image.bounds().min.y * tile.scale.y - layer.wander.y;
            area.min.y = std::max(area.min.y, place(layer).toWorld({0, foot}).y - kOverlap);
        }
        return area;
    }

private:
    bool inWorldSpace() const override { return true; }

    Ref<Backdrop> backdrop_;
    Plan plan_;
};

class Sky : public Scenery {
public:
    using Scenery::Scenery;

private:
    void draw(Painter& painter) override {
        const Rect view = painter.visibleArea();
        const std::vector<Color>& colors = plan().sky;
        const float band = view.size().y * kHorizon / std::max<float>(colors.size() - 1, 1);
        std::vector<Vertex> rows;
        const auto addRow = [&](float y, Color shade) {
            rows.push_back({{view.min.x, y}, {}, shade});
            rows.push_back({{view.max.x, y}, {}, shade});
        };
        for (std::size_t i = 0; i < colors.size(); ++i) addRow(view.max.y - band * i, colors[i]);
        addRow(std::min(rows.back().position.y, uncoveredArea(painter, BackdropPlan::kFarZ).min.y), colors.back());
        painter.strip({}, rows);
    }
};

class Layer : public Scenery {
public:
    Layer(Ref<Backdrop> backdrop, Plan plan, const BackdropLayer& layer) : Scenery(backdrop, plan), layer_(layer) {
        color = plan->colorOf(layer);
        additive = layer.additive;
    }

private:
    void draw(Painter& painter) override {
        const Rect area = uncoveredArea(painter, layer_.z);
        if (area.min.y >= area.max.y) return;
        const Placement placement = place(layer_);
        const Rect seen = placement.toLayer(area);
        for (const Prop& prop : layer_.props) {
            Prop copy = posed(prop);
            const Vec2 home = copy.position;
            const Rect reach = reachOf(copy);
            const Repeats columns(reach.min.x, reach.max.x, layer_.period.x, seen.min.x, seen.max.x);
            const Repeats rows(reach.min.y, reach.max.y, layer_.period.y, seen.min.y, seen.max.y);
            copy.scale *= placement.scale;
            for (int row = rows.first; row <= rows.last; ++row) {
                for (int column = columns.first; column <= columns.last; ++column) {
                    copy.position = placement.toWorld(home + layer_.period * Vec2(column, row));
                    paint(painter, copy, area);
                }
            }
        }
    }

    /// Real time, so that the scenery stays alive behind a card that has paused the game.
    float seconds() const { return static_cast<float>(Time::unscaledTime() - born_); }

    /// From -1 to 1. Each prop swings at a slightly different rate, so that a crowd never falls into step.
    float swing(const Prop& prop, float rate = 1) const {
        return std::sin(2 * kPi * (seconds() * layer_.pace * rate * lerp(0.8f, 1.2f, prop.phase) + prop.phase * 7));
    }

    Prop posed(Prop prop) const {
        prop.position += layer_.drift * seconds() + layer_.wander * Vec2{swing(prop, 0.6f), swing(prop, 0.83f)};
        prop.color.a *= 1 - layer_.twinkle * (1 + swing(prop)) / 2;
        return prop;
    }

    /// A square that holds the prop however it is turned.
    static Rect reachOf(const Prop& prop) {
        const Rect bounds = prop.image.bounds();
        const Vec2 corner{std::max(-bounds.min.x, bounds.max.x), std::max(-bounds.min.y, bounds.max.y)};
        return Rect{prop.position, prop.position}.grown((corner * prop.scale).length());
    }

    void paint(Painter& painter, const Prop& prop, const Rect& area) const {
        const Rect bounds = prop.image.bounds();
        const Vec2 low = prop.position + bounds.min * prop.scale, high = prop.position + bounds.max * prop.scale;
        if (layer_.extendsDown && area.min.y < low.y) {
            painter.quad(prop.image, {{low.x, area.min.y}, {high.x, low.y}}, prop.color, {{0, 0}, {1, 0}});
        }
        if (layer_.extendsUp && area.max.y > high.y) {
            painter.quad(prop.image, {{low.x, high.y}, {high.x, area.max.y}}, prop.color, {{0, 1}, {1, 1}});
        }
        const float turned = layer_.spin == 0 ? 0 : layer_.spin * seconds() + prop.phase * 360;
        painter.stamp(prop.image, prop.position, prop.scale, turned + layer_.sway * swing(prop), prop.color);
    }

    const BackdropLayer& layer_;  ///< part of the plan, which this keeps alive
    double born_ = Time::unscaledTime();
};

}  // namespace

Backdrop::Backdrop(const std::string& name) : plan_(std::make_shared<BackdropPlan>(BackdropPlan::load(name))) {}

void Backdrop::awake() {
    const Ref<Backdrop> self(this);
    object().add("sky", {0, 0, BackdropPlan::kFarZ}).with<Sky>(self, plan_);
    for (const BackdropLayer& layer : plan_->layers) {
        object().add(layer.name, {0, 0, layer.z}).with<Layer>(self, plan_, layer);
    }
}

void Backdrop::update() { scroll += scrollSpeed * Time::deltaTime(); }

Backdrop& addBackdrop(Scene& scene, const std::string& name) { return scene.add("backdrop").attach<Backdrop>(name); }

}  // namespace mire
