/*
 * Builds the bars, counters, icons and item slots of the interface and keeps the moving ones
 * current. An add function hangs an object on its parent, one layer nearer than the given
 * position, and fits it with its sprites and labels. The component gets references to those parts
 * and drives them from then on: a bar eases its drawn width towards its value, a counter polls its
 * source and makes its icon jump.
 */
#include "shell/widgets/gauges.h"

#include "core/player_info.h"
#include "engine/draw/sprite.h"
#include "shell/widgets/button.h"
#include "shell/widgets/depth.h"

namespace mire {
namespace {

constexpr float kBarArtHeight = 0.4f;
constexpr float kBarEasingPerFrame = 0.15f;
constexpr float kJumpSeconds = 0.25f, kJumpGrowth = 0.3f;
constexpr float kHighlightMargin = 0.18f, kIconPerSlot = 0.72f;

}  // namespace

Bar::Bar(Sprite& fill, Vec2 size) : fill_(fill), size_(size) {}

void Bar::setValue(float fraction) {
    value_ = clamp01(fraction);
    show(value_);
}

void Bar::setColor(Color color) { fill_->color = color; }

void Bar::update() {
    constexpr float kCloseEnough = 0.001f;
    if (shown_ == value_) return;
    // A step covers 15% of what is left, from 0 to 1 by way of 0.15 and 0.2775. Within 0.001 it
    // takes the value itself, so that the test above can end the work.
    show(std::abs(value_ - shown_) < kCloseEnough ? value_ : lerp(shown_, value_, kBarEasingPerFrame));
}

// The fill's round ends need a width of its height; below that it shrinks as a whole.
void Bar::show(float fraction) {
    shown_ = fraction;
    const float width = size_.x * fraction;
    // With a size of {2, 0.4}, a fraction of 0.1 gives a width of 0.2 and a shrink of 0.5: a 0.4
    // square drawn at 0.2 about x = -0.9, its left end still at -1.
    const float shrink = std::min(1.f, width / size_.y);
    fill_->size = {std::max(width, size_.y), size_.y};
    fill_->object().scaled(shrink).setLocalPosition({(width - size_.x) / 2, 0});
    fill_->setEnabled(fraction > 0);
}

Bar& addBar(Object& parent, std::string name, Vec3 position, Vec2 size, Color color, float value) {
    // The art is laid out 0.4 high and then zoomed: {3, 0.8} becomes {1.5, 0.4} at a zoom of 2.
    // `Bar` reckons in these art units, hence `artSize` below.
    const float zoom = size.y / kBarArtHeight;
    const Vec2 artSize = size / zoom;
    Object& object = parent.add(std::move(name), Depth::raised(position));
    Object& art = object.add("art").scaled(zoom);
    art.add("track").with<Sprite>("ui/barTrack", artSize);
    Sprite& fill = art.add("fill").attach<Sprite>("ui/barFill", artSize, color);
    art.add("frame").with<Sprite>("ui/barFrame", artSize);
    Bar& bar = object.attach<Bar>(fill, artSize);
    bar.setValue(value);
    return bar;
}

// True only when the text changed. `start` drops the answer, so the first number appears without a
// jump.
bool Counter::read() {
    if (!source) return false;
    const std::string text = std::to_string(source());
    if (text == label->text()) return false;
    label->setText(text);
    return true;
}

void Counter::update() {
    if (read()) jump();
    jump_ = moveTowards(jump_, 0, Time::unscaledDeltaTime() / kJumpSeconds);
    // The sine is 0 at both ends of a jump and 1 halfway, so the icon swells to 1.3 and returns to
    // 1.
    icon->scaled(1 + kJumpGrowth * std::sin(jump_ * kPi));
}

Counter& addCounter(Object& parent, std::string name, Vec3 position, Image icon, std::function<int()> source) {
    constexpr Vec2 kSize = Counter::kSize;
    Object& pill = parent.add(std::move(name), Depth::raised(position)).with<Sprite>("ui/pill", kSize);
    auto& counter = pill.attach<Counter>();
    counter.source = std::move(source);
    counter.icon = addIcon(pill, "icon", {(kSize.y - kSize.x) / 2, 0}, std::move(icon), 0.7f).object();
    const TextStyle style{.size = 0.46f, .box = {kSize.x - kSize.y - 0.14f, 0.7f}, .wrap = false};
    counter.label = addLabel(pill, "amount", {kSize.y / 2 - 0.13f, 0}, "0", style);
    return counter;
}

Counter& addCoinPill(Object& parent, Vec3 position) {
    return addCounter(parent, "coins", position, "ui/coin", [] { return PlayerInfo::coins; });
}

Sprite& addIcon(Object& parent, std::string name, Vec3 position, Image image, float side) {
    return parent.add(std::move(name), Depth::raised(position))
        .attach<Sprite>(std::move(image), Vec2{side, side}, DrawMode::fitted);
}

void ItemSlot::setIcon(Image image) { icon->image = std::move(image); }

ItemSlot& addItemSlot(Object& parent, std::string name, Vec3 position, Image icon, float side,
                      Behaviour::Action onClick) {
    const Vec2 size{side, side};
    Object& object = parent.add(std::move(name), Depth::raised(position));
    // The icon and highlight hang on the face, whether that comes from `makeButton` or is a plain
    // child.
    Object& face = onClick ? makeButton(object, size, std::move(onClick)) : object.add("face");
    face.with<Sprite>("ui/slot", size);
    auto& slot = object.attach<ItemSlot>();
    slot.icon = addIcon(face, "icon", {}, std::move(icon), side * kIconPerSlot);
    const Vec2 highlightSize = size + Vec2{kHighlightMargin, kHighlightMargin};
    slot.highlight = face.add("highlight", Depth::raised({})).with<Sprite>("ui/highlight", highlightSize).inactive();
    return slot;
}

}  // namespace mire
