/*
 * Works out where a sprite's image goes and draws it as one quad, as up to nine cells or as a grid
 * of tiles. Areas, cells and tiles are laid out unflipped, and flipping comes last, by multiplying
 * the corners by `mirror`. That can swap a rectangle's corners, so tests of size or overlap are
 * made before the flip or on corners put back in order.
 */
#include "engine/draw/detail/sprite_shape.h"

#include "engine/draw/detail/image_data.h"

namespace mire {
namespace {

/// The rectangle that the shape covers before it is flipped.
Rect areaOf(const SpriteShape& shape) {
    const Rect own = shape.image.bounds();
    if (shape.mode == DrawMode::simple || !shape.image) return own;
    // Sizes below zero count as zero. An image of 2 by 1 in a size of 4 by 4 stretches by 2 and 4:
    // fitted takes the lesser and covers 4 by 2, while sliced and tiled cover 4 by 4.
    const Vec2 stretch{std::max(0.f, shape.size.x) / own.size().x, std::max(0.f, shape.size.y) / own.size().y};
    if (shape.mode == DrawMode::fitted) return Rect::around({}, own.size() * std::min(stretch.x, stretch.y));
    return {own.min * stretch, own.max * stretch};
}

/// Keeps the corners paired, so that a quad drawn over the result is mirrored.
Rect mirrored(const Rect& area, Vec2 mirror) { return {area.min * mirror, area.max * mirror}; }

Rect ordered(const Rect& area) {
    return {{std::min(area.min.x, area.max.x), std::min(area.min.y, area.max.y)},
            {std::max(area.min.x, area.max.x), std::max(area.min.y, area.max.y)}};
}

/// Where a sliced image is cut along one axis: on screen, and in the image.
struct Cuts {
    float position[4], uv[4];
};

Cuts slice(float from, float to, float lowBorder, float highBorder, float ownLength) {
    // Borders that do not both fit shrink alike.
    const float borders = lowBorder + highBorder, fit = borders > to - from ? (to - from) / borders : 1;
    // With borders of 15 and 5 in a length of 10, `fit` is 0.5 and both inner cuts fall at 7.5,
    // leaving no middle. The max keeps rounding from putting `high` below `low`. The uv cuts
    // ignore `fit`, so shrunk borders still show whole.
    const float low = from + lowBorder * fit, high = std::max(low, to - highBorder * fit);
    return {{from, low, high, to}, {0, lowBorder / ownLength, 1 - highBorder / ownLength, 1}};
}

void drawSliced(Painter& painter, const SpriteShape& shape, const Rect& area) {
    const ImageData& data = *shape.image.data();
    const Cuts x = slice(area.min.x, area.max.x, data.lowBorder.x, data.highBorder.x, data.bounds.size().x);
    const Cuts y = slice(area.min.y, area.max.y, data.lowBorder.y, data.highBorder.y, data.bounds.size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            // Tested before the flip, which would turn the size of a mirrored cell negative.
            if (cell.size().x <= 0 || cell.size().y <= 0) continue;
            painter.quad(shape.image, mirrored(cell, shape.mirror), {},
                         {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

/// The tiles along one axis that lie in the sprite and can be seen.
class TileRun {
public:
    struct Tile {
        float from, to, uvFrom, uvTo;
    };

    // Tile edges lie at `origin_` plus multiples of the length. From 0 to 10 with length 4 and an
    // origin of 1, all in view, the first index is -1 and the count 4, for tiles that start at -3,
    // 1, 5 and 9. The double negation makes a ceiling out of the floor. The count can be zero or
    // less when nothing is in view, and then the loops draw nothing.
    TileRun(float from, float to, float length, float scroll, float visibleFrom, float visibleTo)
        : from_(from), to_(to), length_(length), origin_(from + repeat(scroll, length)) {
        first_ = floorToInt((std::max(from, visibleFrom) - origin_) / length);
        count = -floorToInt((origin_ - std::min(to, visibleTo)) / length) - first_;
    }

    Tile operator[](int index) const {
        // In that example the first tile, -3 to 1, is clipped to 0 to 1 and shows the image from
        // 0.75 to 1.
        const float start = edge(index), from = std::max(start, from_), to = std::min(edge(index + 1), to_);
        return {from, to, (from - start) / length_, (to - start) / length_};
    }

    int count;

private:
    float edge(int index) const { return origin_ + (first_ + index) * length_; }

    float from_, to_, length_, origin_;
    int first_;
};

void drawTiled(Painter& painter, const SpriteShape& shape, const Rect& area) {
    // The tiles are laid out unflipped, so the view is flipped to match; with 1 or -1 the same
    // product works both ways.
    const Rect visible = ordered(mirrored(painter.visibleArea(), shape.mirror));
    const Vec2 tile = shape.image.size();
    const TileRun columns(area.min.x, area.max.x, tile.x, shape.scroll.x, visible.min.x, visible.max.x);
    const TileRun rows(area.min.y, area.max.y, tile.y, shape.scroll.y, visible.min.y, visible.max.y);
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const TileRun::Tile x = columns[column], y = rows[row];
            painter.quad(shape.image, mirrored({{x.from, y.from}, {x.to, y.to}}, shape.mirror), {},
                         {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
        }
    }
}

}  // namespace

Rect SpriteShape::bounds() const { return ordered(mirrored(areaOf(*this), mirror)); }

void SpriteShape::draw(Painter& painter) const {
    if (!image) return;
    const Rect area = areaOf(*this);
    if (mode == DrawMode::sliced) return drawSliced(painter, *this, area);
    if (mode == DrawMode::tiled) return drawTiled(painter, *this, area);
    painter.quad(image, mirrored(area, mirror));
}

}  // namespace mire
