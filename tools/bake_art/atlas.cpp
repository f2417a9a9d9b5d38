#include "bake_art/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace mire::bake {
namespace {

constexpr int kPageSizeStepTexels = 8;
constexpr int kTrialWidthStepTexels = 64;
/// Long thin pages pack a shade tighter, but are no use to the texture cache.
constexpr double kLongSideCost = 16;

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

/// One attempt at a page. A cell is a drawing with its gutter.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;
    bool complete = false;

    double cost() const { return static_cast<double>(width) * height + kLongSideCost * std::max(width, height); }
};

Layout layOut(std::vector<stbrp_rect> cells, int pageWidth) {
    std::vector<stbrp_node> skyline(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, kMaxPageTexels, skyline.data(), pageWidth);
    Layout layout;
    layout.complete = stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
    for (const stbrp_rect& cell : cells) {
        if (!cell.was_packed) continue;
        layout.width = std::max(layout.width, roundUp(cell.x + cell.w, kPageSizeStepTexels));
        layout.height = std::max(layout.height, roundUp(cell.y + cell.h, kPageSizeStepTexels));
    }
    layout.cells = std::move(cells);
    return layout;
}

/// The smallest page that holds all the cells, or else a full-sized one with as many as fit.
Layout bestLayout(const std::vector<stbrp_rect>& cells) {
    Layout best = layOut(cells, kMaxPageTexels);
    for (int width = kTrialWidthStepTexels; best.complete && width < kMaxPageTexels; width += kTrialWidthStepTexels) {
        Layout trial = layOut(cells, width);
        if (trial.complete && trial.cost() < best.cost()) best = std::move(trial);
    }
    return best;
}

/// A hard edge is repeated across the gutter, so that filtering finds no seam between tiles.
void paste(Image& page, const Drawing& drawing, const TexelRect& rect) {
    const int bleed = drawing.hardEdged ? kGutterTexels : 0;
    for (int y = -bleed; y < rect.height + bleed; ++y) {
        for (int x = -bleed; x < rect.width + bleed; ++x) {
            page.at(rect.x + x, rect.y + y) =
                drawing.image.at(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
        }
    }
}

std::vector<stbrp_rect> cellsFor(const std::vector<Drawing>& drawings) {
    std::vector<stbrp_rect> cells(drawings.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].id = static_cast<int>(i);
        cells[i].w = roundUp(drawings[i].image.width, kGutterTexels) + 2 * kGutterTexels;
        cells[i].h = roundUp(drawings[i].image.height, kGutterTexels) + 2 * kGutterTexels;
    }
    return cells;
}

}  // namespace

Atlas packAtlas(const std::vector<Drawing>& drawings) {
    Atlas atlas;
    atlas.placements.resize(drawings.size());
    for (std::vector<stbrp_rect> waiting = cellsFor(drawings); !waiting.empty();) {
        const Layout layout = bestLayout(waiting);
        const int pageIndex = static_cast<int>(atlas.pages.size());
        Image& page = atlas.pages.emplace_back(layout.width, layout.height);
        waiting.clear();
        for (const stbrp_rect& cell : layout.cells) {
            if (!cell.was_packed) {
                waiting.push_back(cell);
                continue;
            }
            const Drawing& drawing = drawings[cell.id];
            const TexelRect rect{cell.x + kGutterTexels, cell.y + kGutterTexels, drawing.image.width,
                                 drawing.image.height};
            paste(page, drawing, rect);
            atlas.placements[cell.id] = {pageIndex, rect};
        }
    }
    return atlas;
}

}  // namespace mire::bake
