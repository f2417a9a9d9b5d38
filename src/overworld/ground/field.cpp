/*
 * Turns yes-or-no cells into a grid of smooth samples, and that grid into outlines and filled
 * pieces. The constructors build the samples, and add, swept and trimmed reshape them. Then
 * outline() walks the squares for border segments while forEachPiece() cuts the inside into
 * polygons; both take their border points from crossing(), so strokes lie on the edges of the
 * fills. Reads past the grid repeat its border samples, because index() clamps.
 */
#include "overworld/ground/field.h"

#include <array>

namespace mire {
namespace {

/// The largest piece, in squares.
constexpr int kBlockColumns = 2 * Field::kAcross, kBlockRows = 4 * Field::kAlong;
/// The corners of a square, counter-clockwise.
constexpr int kCornerI[] = {0, 1, 1, 0}, kCornerJ[] = {0, 0, 1, 1};

/// A quadratic B-spline through a cell and its two neighbours, `share` of the way across the cell. At the end of a run
/// of cells it passes one half exactly on the border, and it turns a staircase into a slope.
float spline(float before, float own, float after, float share) {
    // The three weights add up to 1. At share 0, with 0 before and 1 in the cell itself, the
    // result is 0.5; in the middle of the cell each neighbour weighs 0.125.
    const float toBefore = (1 - share) * (1 - share) / 2, toAfter = share * share / 2;
    return own + (before - own) * toBefore + (after - own) * toAfter;
}

}  // namespace

// A box of 2 by 1 cells gets 8 by 3 squares and so 9 by 4 samples. The values are sized from the
// counts, which therefore have to be declared ahead of them.
Field::Field(const CellBox& box, float value)
    : origin_(box.rect().min),
      columns_(box.columns() * kAcross),
      rows_(box.rows() * kAlong),
      values_((columns_ + 1) * (rows_ + 1), value) {}

Field::Field(const CellBox& box, const std::function<bool(Cell)>& inside, float swell) : Field(box, 0.f) {
    // First along each row of cells, then between those rows. The shape carries on beyond the box as it meets its edge.
    std::vector<std::vector<float>> lines(box.rows(), std::vector<float>(columns_ + 1));
    // One cell before the row and two after it: the last sample falls on the start of the column
    // past the box, and its spline reads one further still.
    std::vector<float> cells(box.columns() + 3);
    for (int row = 0; row < box.rows(); ++row) {
        for (int n = 0; n < std::ssize(cells); ++n) cells[n] = inside(box.nearest(box.min + Cell{n - 1, row}));
        for (int i = 0; i <= columns_; ++i) {
            const float* around = &cells[i / kAcross];
            lines[row][i] = spline(around[0], around[1], around[2], static_cast<float>(i % kAcross) / kAcross);
        }
    }
    for (int j = 0; j <= rows_; ++j) {
        // The clamp repeats the lowest and highest rows, also for the last sample, where j /
        // kAlong is already one past the end.
        const auto line = [&](int offset) { return lines[std::clamp(j / kAlong + offset, 0, box.rows() - 1)].data(); };
        const float *below = line(-1), *own = line(0), *above = line(1),
                    share = static_cast<float>(j % kAlong) / kAlong;
        float* out = &values_[index(0, j)];
        // Taking off 0.5 puts the outline at zero, midway between cells in and out; a swell lifts
        // the samples and so moves it outwards.
        for (int i = 0; i <= columns_; ++i) out[i] = spline(below[i], own[i], above[i], share) - 0.5f + swell;
    }
}

Field Field::noise(const CellBox& box, Vec2 featureSize) {
    Field field(box, 0.f);
    for (int j = 0; j <= field.rows_; ++j) {
        for (int i = 0; i <= field.columns_; ++i) {
            // The noise is looked up by position, not by sample number, so fields over different
            // boxes agree where they overlap.
            const Vec2 point = field.position({i, j});
            field.values_[field.index(i, j)] = 2 * perlinNoise(point.x / featureSize.x, point.y / featureSize.y) - 1;
        }
    }
    return field;
}

Field& Field::add(const Field& other, float factor, int rise) {
    for (int j = 0; j <= rows_; ++j) {
        float* out = &values_[index(0, j)];
        // Both fields must have the same number of columns and rows, as this one's counts drive
        // the loops. With a rise of 2, row 5 takes the other's row 3, and rows 0 to 2 all take its
        // row 0.
        const float* in = &other.values_[index(0, j - rise)];
        for (int i = 0; i <= columns_; ++i) out[i] += in[i] * factor;
    }
    return *this;
}

Field Field::swept(int samples) const {
    Field result = *this;
    for (int j = 0; j <= rows_; ++j) {
        float* out = &result.values_[index(0, j)];
        for (int shift = 1; shift <= samples; ++shift) {
            // Reads the untouched samples, not the result, so that a value travels down no further
            // than asked.
            const float* in = &values_[index(0, j + shift)];
            for (int i = 0; i <= columns_; ++i) out[i] = std::max(out[i], in[i]);
        }
    }
    return result;
}

Field Field::trimmed(int samples) const {
    const auto inverse = [](Field field) {
        for (float& value : field.values_) value = -value;
        return field;
    };
    // Sweeping the negated field takes the largest negative, which is the smallest value among a
    // row and those above it: 3 under -1 becomes -1.
    return inverse(inverse(*this).swept(samples));
}

float Field::at(Vec2 point) const {
    const float x = (point.x - origin_.x) / kStep.x, y = (point.y - origin_.y) / kStep.y;
    const int i = floorToInt(x), j = floorToInt(y);
    return lerp(lerp(at(i, j), at(i + 1, j), x - i), lerp(at(i, j + 1), at(i + 1, j + 1), x - i), y - j);
}

Vec2 Field::slope(Sample s) const {
    // The difference spans two steps but is divided by one. Inside the grid that doubles both
    // parts alike, and crossing() keeps just the direction.
    return {(at(s.i + 1, s.j) - at(s.i - 1, s.j)) / kStep.x, (at(s.i, s.j + 1) - at(s.i, s.j - 1)) / kStep.y};
}

// The two squares that share a side must agree exactly on where the outline crosses it.
Field::Rim Field::crossing(Sample a, Sample b) const {
    if (a.i + a.j > b.i + b.j) std::swap(a, b);
    // One end must be positive and the other not, which keeps the divisor from being zero. Values
    // 0.3 and -0.1 put the crossing at 0.75 of the way from a.
    const float share = at(a.i, a.j) / (at(a.i, a.j) - at(b.i, b.j));
    return {lerp(position(a), position(b), share), -lerp(slope(a), slope(b), share).normalized()};
}

std::vector<Field::Segment> Field::outline() const {
    std::vector<Segment> segments;
    for (int j = 0; j < rows_; ++j) {
        const float *low = &values_[index(0, j)], *high = &values_[index(0, j + 1)];
        for (int i = 0; i < columns_; ++i) {
            const std::array inside{low[i] > 0, low[i + 1] > 0, high[i + 1] > 0, high[i] > 0};
            if (inside[0] == inside[1] && inside[1] == inside[2] && inside[2] == inside[3]) continue;
            const auto side = [&](int n) {
                return crossing({i + kCornerI[n], j + kCornerJ[n]},
                                {i + kCornerI[(n + 1) % 4], j + kCornerJ[(n + 1) % 4]});
            };
            // Going round the square, each way out of the shape is joined to the next way back in.
            for (int out = 0; out < 4; ++out) {
                if (!inside[out] || inside[(out + 1) % 4]) continue;
                // With corner 0 alone inside, the way out is side 0 and this runs on to side 3.
                // With corners 0 and 2 inside, two segments cut off the outer corners and leave
                // the middle filled, as cutBlock does.
                int back = (out + 1) % 4;
                while (!inside[(back + 1) % 4]) back = (back + 1) % 4;
                segments.push_back({side(out), side(back)});
            }
        }
    }
    return segments;
}

Field::Share Field::shareOf(Sample from, Sample to) const {
    int inside = 0;
    for (int j = from.j; j <= to.j; ++j) {
        const float* row = &values_[index(0, j)];
        for (int i = from.i; i <= to.i; ++i) inside += row[i] > 0;
    }
    if (inside == 0) return Share::none;
    return inside == (to.i - from.i + 1) * (to.j - from.j + 1) ? Share::whole : Share::part;
}

void Field::forEachPiece(const std::function<void(std::span<const Vec2>)>& visit, const Field* cover) const {
    for (int j = 0; j < rows_; j += kBlockRows) {
        for (int i = 0; i < columns_; i += kBlockColumns) {
            cutBlock({i, j}, {std::min(i + kBlockColumns, columns_), std::min(j + kBlockRows, rows_)}, visit, cover);
        }
    }
}

// Halves a block until each part is inside, outside, or a single square, which the outline then cuts.
void Field::cutBlock(Sample from, Sample to, const std::function<void(std::span<const Vec2>)>& visit,
                     const Field* cover) const {
    const Share share = shareOf(from, to);
    // Cover is tested with this field's sample numbers, so it must lie over the same box. A block
    // it holds just in part is still cut, which leaves the pieces reaching under its edge.
    if (share == Share::none || (cover && cover->shareOf(from, to) == Share::whole)) return;

    const int width = to.i - from.i, height = to.j - from.j;
    // Splitting the longer side, which is at least 2 here, gives two parts that are not empty.
    // They share the samples on the dividing line.
    if (share == Share::part && width * height > 1) {
        const bool upright = width > height;
        cutBlock(from, upright ? Sample{from.i + width / 2, to.j} : Sample{to.i, from.j + height / 2}, visit, cover);
        cutBlock(upright ? Sample{from.i + width / 2, from.j} : Sample{from.i, from.j + height / 2}, to, visit, cover);
        return;
    }
    const auto corner = [&](int n) {
        return Sample{from.i + kCornerI[n % 4] * width, from.j + kCornerJ[n % 4] * height};
    };
    const auto inside = [&](int n) { return at(corner(n).i, corner(n).j) > 0; };
    // Six points are the most there can be: two opposite corners inside and a crossing on each of
    // the four sides. One corner inside gives a triangle.
    std::array<Vec2, 6> polygon;
    std::size_t count = 0;
    for (int n = 0; n < 4; ++n) {
        if (inside(n)) polygon[count++] = position(corner(n));
        if (inside(n) != inside(n + 1)) polygon[count++] = crossing(corner(n), corner(n + 1)).point;
    }
    // The span points into this call's own array, so a visitor has to copy what it wants to keep.
    visit(std::span(polygon).first(count));
}

}  // namespace mire
