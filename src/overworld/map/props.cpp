/*
 * Turns a prop's name into a cached description, and a description into renderers on an object.
 * `Prop::named` joins the picture of that name with its optional entry in the props table, and
 * `makeProp` reads the result without changing it. The moving renderers keep no running state:
 * each draw works out its pose from the scene clock and the object's position.
 */
#include "overworld/map/props.h"

#include <map>

#include "engine/data.h"
#include "engine/draw/sprite.h"

namespace mire {
namespace {

// Smaller z is nearer the viewer, so a part just covers the prop's own picture; `behind` flips the
// sign.
constexpr float kPartZ = -0.002f;
constexpr float kSwingSeconds = 3.2f;
constexpr int kPuffs = 5;
constexpr float kPuffSeconds = 4, kSmokeHeight = 1.7f;

/// Seconds on a clock that is set differently in each place, so that no two props move in step.
float localTime(const Object& object) { return Time::sceneTime() + dot(object.position().xy(), {1.7f, 2.3f}); }

/// It is posed from the clock as it is drawn, so it costs nothing while it is out of view.
class MovingPart : public Renderer {
public:
    explicit MovingPart(const Prop::Part& part) : part_(part) {}

    // The picture's diagonal, taken to each side, holds it at any angle: a 3 by 4 picture turns
    // within 5 units of its pivot.
    Rect localBounds() const override { return Rect{}.grown(part_.image.size().length()); }

private:
    void draw(Painter& painter) override {
        const float time = localTime(object()), swing = std::sin(time / kSwingSeconds * 2 * kPi);
        // `swing` runs from -1 to 1, so a pulse of 0.4 takes the opacity from 1 down to 0.6 and
        // back.
        painter.stamp(part_.image, {0, part_.bob * swing}, {1, 1}, part_.spin * time + part_.sway * swing,
                      Color{}.withAlpha(1 - part_.pulse * (1 + swing) / 2));
    }

    Prop::Part part_;
};

class ChimneySmoke : public Renderer {
public:
    Rect localBounds() const override { return Rect::around({0, kSmokeHeight / 2}, {3, kSmokeHeight + 1}); }

private:
    void draw(Painter& painter) override {
        for (int n = 0; n < kPuffs; ++n) {
            // The puffs are a fifth of a life apart: at 4 seconds a life, a new one starts every
            // 0.8 seconds.
            const float age = repeat(localTime(object()) / kPuffSeconds + static_cast<float>(n) / kPuffs, 1);
            const Vec2 position{0.6f * age * age + 0.06f * std::sin(age * 9 + n), kSmokeHeight * age};
            const float size = lerp(0.2f, 0.75f, age) / puff_.size().x;
            // Opacity is zero at both ends of a life, which hides the jump from the top back to
            // the chimney. It peaks near 0.71, at an age of 1/9.
            painter.stamp(puff_, position, {size, size}, 70 * n + 60 * age,
                          Color{}.withAlpha(0.8f * std::min(8 * age, 1 - age)));
        }
    }

    Image puff_ = "fx/smoke";
};

Image pictureOf(const Data& name) {
    const std::string sprite = "overworld/" + name.text();
    if (!Image::exists(sprite)) name.fail("there is no picture " + sprite);
    return sprite;
}

void readDetails(const Data& entry, Prop& prop) {
    if (entry.has("size")) {
        prop.columns = roundToInt(entry["size"].vec2().x);
        prop.rows = roundToInt(entry["size"].vec2().y);
    }
    prop.flat = entry.flag("flat", false);
    prop.sway = entry.number("sway", 0);
    if (entry.has("smoke")) prop.chimneys.push_back(entry["smoke"].vec2());
    if (!entry.has("parts")) return;
    for (const Data& part : entry["parts"].items()) {
        prop.parts.push_back({pictureOf(part["sprite"]), part["at"].vec2(), part.number("spin", 0),
                              part.number("sway", 0), part.number("bob", 0), part.number("pulse", 0),
                              part.flag("behind", false)});
    }
}

}  // namespace

const Prop& Prop::named(const Data& name) {
    static const Data table = Data::load("maps/props.toml");
    static std::map<std::string, Prop> props;
    // The map's elements stay where they are as it grows, so references handed out earlier remain
    // valid.
    if (const auto known = props.find(name.text()); known != props.end()) return known->second;

    Prop prop{.name = name.text(), .image = pictureOf(name)};
    // A name without an entry keeps the defaults: one cell, no motion, no smoke.
    if (table.has(prop.name)) readDetails(table[prop.name], prop);
    return props.emplace(name.text(), std::move(prop)).first->second;
}

void makeProp(Object& object, const Prop& prop) {
    if (prop.sway > 0) {
        object.with<MovingPart>(Prop::Part{.image = prop.image, .sway = prop.sway});
    } else {
        object.with<Sprite>(prop.image);
    }
    for (const Prop::Part& part : prop.parts) {
        object.add("part", {part.at, part.behind ? -kPartZ : kPartZ}).with<MovingPart>(part);
    }
    for (const Vec2 chimney : prop.chimneys) object.add("smoke", {chimney, kPartZ}).with<ChimneySmoke>();
}

}  // namespace mire
