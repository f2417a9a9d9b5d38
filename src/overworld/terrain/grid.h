#pragma once

#include "engine/math.h"

namespace mire {

/// The overworld is seen from the front and above, so a square of its ground is twice as wide as it is high.
inline constexpr Vec2 kCellSize{1.28f, 0.64f};

/// A place on the overworld's grid. Columns count rightwards and rows upwards, from the world's origin.
struct Cell {
    int column = 0, row = 0;

    /// The nearest one; exact halves go to the even neighbour.
    static Cell at(Vec2 point) { return {roundToInt(point.x / kCellSize.x), roundToInt(point.y / kCellSize.y)}; }
    constexpr Vec2 centre() const { return {column * kCellSize.x, row * kCellSize.y}; }

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr auto operator<=>(Cell, Cell) = default;
};

inline constexpr Cell kUp{0, 1}, kLeft{-1, 0}, kDown{0, -1}, kRight{1, 0};
inline constexpr Cell kNeighbours[] = {kUp, kLeft, kDown, kRight};

/// A block of cells, both corners included.
struct CellBox {
    Cell min, max;

    constexpr int columns() const { return max.column - min.column + 1; }
    constexpr int rows() const { return max.row - min.row + 1; }
    constexpr Rect rect() const { return {min.centre() - kCellSize / 2, max.centre() + kCellSize / 2}; }
    constexpr bool contains(Cell cell) const { return nearest(cell) == cell; }
    constexpr Cell nearest(Cell cell) const {
        return {std::clamp(cell.column, min.column, max.column), std::clamp(cell.row, min.row, max.row)};
    }
    constexpr CellBox including(Cell cell) const {
        return {{std::min(min.column, cell.column), std::min(min.row, cell.row)},
                {std::max(max.column, cell.column), std::max(max.row, cell.row)}};
    }
    /// Row by row, from the bottom left.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (int row = min.row; row <= max.row; ++row) {
            for (int column = min.column; column <= max.column; ++column) visit(Cell{column, row});
        }
    }
};

/// The z of what stands at height `y` of the picture: the lower, the further in front. One row is 0.1.
constexpr float depthAt(float y, float zAdjustment = 0) { return (y / 64 + zAdjustment) * 10; }

/// The z of what lies flat, behind all that stands; the ground itself is further back still.
inline constexpr float kFlatDepth = 20;

}  // namespace mire
