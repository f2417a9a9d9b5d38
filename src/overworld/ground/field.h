#pragma once

#include <functional>
#include <span>
#include <vector>

#include "overworld/terrain/grid.h"

namespace mire {

/// A smooth value over a block of cells, sampled several times in each. The shape that it stands for is where the value
/// is positive, so a set of square cells becomes something rounded, with no trace of the grid in its outline.
class Field {
public:
    /// Samples to a cell, and the distance between them.
    static constexpr int kAcross = 4, kAlong = 3;
    static constexpr Vec2 kStep{kCellSize.x / kAcross, kCellSize.y / kAlong};

    /// A point of the outline, and the unit vector that points out of the shape there.
    struct Rim {
        Vec2 point, normal;
    };
    struct Segment {
        Rim from, to;

        Vec2 middle() const { return (from.point + to.point) / 2; }
        Vec2 normal() const { return (from.normal + to.normal).normalized(); }
    };

    /// The same value everywhere.
    Field(const CellBox& box, float value);
    /// The cells for which `inside` holds. A `swell` of up to about 0.2 fattens the shape.
    Field(const CellBox& box, const std::function<bool(Cell)>& inside, float swell = 0);
    /// Values of about -1 to 1, in features of about that many units.
    static Field noise(const CellBox& box, Vec2 featureSize);

    /// Adds `other`, scaled and moved up by so many samples.
    Field& add(const Field& other, float factor, int rise = 0);
    /// All that the shape passes over when it is moved down by so many samples, and all that it never leaves.
    Field swept(int samples) const;
    Field trimmed(int samples) const;

    /// At the nearest sample, or between them.
    float at(int i, int j) const { return values_[index(i, j)]; }
    float at(Vec2 point) const;

    std::vector<Segment> outline() const;
    /// Cuts the shape into convex polygons, none more than two cells wide. It leaves out what lies well within `cover`.
    void forEachPiece(const std::function<void(std::span<const Vec2>)>& visit, const Field* cover = nullptr) const;

private:
    struct Sample {
        int i, j;
    };
    enum class Share { none, part, whole };

    std::size_t index(int i, int j) const {
        return std::clamp(j, 0, rows_) * (columns_ + 1) + std::clamp(i, 0, columns_);
    }
    Vec2 position(Sample s) const { return origin_ + kStep * Vec2(s.i, s.j); }
    Vec2 slope(Sample s) const;
    Rim crossing(Sample a, Sample b) const;
    Share shareOf(Sample from, Sample to) const;
    void cutBlock(Sample from, Sample to, const std::function<void(std::span<const Vec2>)>& visit,
                  const Field* cover) const;

    Vec2 origin_;
    /// Squares between the samples; there is one more sample each way.
    int columns_, rows_;
    std::vector<float> values_;
};

}  // namespace mire
