/*
 * Evaluates curves and gradients by a binary search for the two neighbouring keys or stops and a
 * blend between them. Eased presets are sampled into linear keys, while smooth curves work out
 * their slopes from neighbouring keys at each evaluation.
 */
#include "engine/curve.h"

namespace mire {
namespace {

Curve sampled(float (*ease)(float)) {
    constexpr int kSegments = 24;
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        keys.push_back({t, ease(t)});
    }
    return {std::move(keys), Curve::Shape::linear};
}

float secant(Curve::Key a, Curve::Key b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0; }

}  // namespace

Curve Curve::easeIn() {
    return sampled([](float t) { return t * t; });
}
Curve Curve::easeOut() {
    return sampled([](float t) { return t * (2 - t); });
}
Curve Curve::overshoot() {
    // Rises to about 1.1 near t = 0.58, then comes back to 1.
    return sampled([](float t) { return 1 + (t - 1) * (t - 1) * (2.75f * (t - 1) + 1.75f); });
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time >= keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    // The search gives a.time <= time < b.time, so the span is above zero even where keys share a
    // time.
    const Key a = keys_[next - 1], b = keys_[next];
    const float span = b.time - a.time, t = (time - a.time) / span;
    if (shape_ == Shape::step) return a.value;
    if (shape_ == Shape::linear) return lerp(a.value, b.value, t);

    const float bend = t * (1 - t) * span * ((1 - t) * slopeAt(next - 1) - t * slopeAt(next));
    return lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend;  // cubic Hermite
}

// The harmonic mean of the neighbouring secants keeps each segment monotonic.
float Curve::slopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const float before = secant(keys_[key - 1], keys_[key]), after = secant(keys_[key], keys_[key + 1]);
    // Secants of 1 and 3 give a slope of 1.5. Where the curve turns or is flat on one side the
    // slope is 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::evaluate(float position) const {
    if (stops_.empty()) return {};
    // Of stops that share a position the last one wins, which makes a hard edge.
    const auto next = std::ranges::upper_bound(stops_, position, {}, &Stop::position);
    if (next == stops_.begin()) return next->color;
    const Stop& previous = next[-1];
    if (next == stops_.end()) return previous.color;
    return lerp(previous.color, next->color, inverseLerp(previous.position, next->position, position));
}

}  // namespace mire
