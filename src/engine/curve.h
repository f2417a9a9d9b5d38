#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math.h"

namespace mire {

/// A value over time, through keys in rising time order. It holds its first and last value outside them.
class Curve {
public:
    struct Key {
        float time, value;
    };
    enum class Shape {
        smooth,  ///< eases out of the first key and into the last, and never overshoots a key
        linear,
        step,  ///< keeps each key's value until the next
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys, Shape shape = Shape::smooth) : keys_(keys), shape_(shape) {}
    Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)), shape_(shape) {}

    /// Curves from (0, 0) to (1, 1).
    static Curve linear() { return {{{0, 0}, {1, 1}}, Shape::linear}; }
    static Curve easeInOut() { return {{0, 0}, {1, 1}}; }
    static Curve easeIn();
    static Curve easeOut();
    /// Shoots a little past 1 and settles: the way pop-ups arrive.
    static Curve overshoot();

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    float slopeAt(std::size_t key) const;

    std::vector<Key> keys_;
    Shape shape_ = Shape::smooth;
};

/// A colour over 0 to 1, blended between stops in rising order. White without stops.
class Gradient {
public:
    struct Stop {
        float position;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

    Color evaluate(float position) const;
    const std::vector<Stop>& stops() const { return stops_; }

private:
    std::vector<Stop> stops_;
};

}  // namespace mire
