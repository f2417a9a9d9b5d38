#include "bake_art/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <utility>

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

Layout layOut(std::vector<stbrp_rect> cells, int pageWidth, int pageHeight) {
    std::vector<stbrp_node> skyline(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, pageHeight, skyline.data(), pageWidth);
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

/// The smallest page that holds a group of cells.
Layout bestLayout(const std::vector<stbrp_rect>& cells, int pageTexels) {
    if (cells.size() == 1) {
        return {cells, roundUp(cells[0].w, kPageSizeStepTexels), roundUp(cells[0].h, kPageSizeStepTexels), true};
    }
    Layout best = layOut(cells, pageTexels, pageTexels);
    for (int width = kTrialWidthStepTexels; width < pageTexels; width += kTrialWidthStepTexels) {
        Layout trial = layOut(cells, width, pageTexels);
        if (trial.complete && trial.cost() < best.cost()) best = std::move(trial);
    }
    return best;
}

/// The cells of each page. They keep the order of their sources, where what is shown together is drawn together;
/// one that is too large to share has a page to itself.
std::vector<std::vector<stbrp_rect>> groupIntoPages(const std::vector<stbrp_rect>& cells, int pageTexels) {
    std::vector<std::vector<stbrp_rect>> groups;
    std::vector<stbrp_rect> open;
    for (const stbrp_rect& cell : cells) {
        if (std::max(cell.w, cell.h) > pageTexels) {
            groups.push_back({cell});
            continue;
        }
        open.push_back(cell);
        if (layOut(open, pageTexels, pageTexels).complete) continue;
        open.pop_back();
        groups.push_back(std::exchange(open, {cell}));
    }
    if (!open.empty()) groups.push_back(open);
    return groups;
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

Atlas packAtlas(const std::vector<Drawing>& drawings, int sharedPageTexels) {
    Atlas atlas;
    atlas.placements.resize(drawings.size());
    for (const std::vector<stbrp_rect>& group : groupIntoPages(cellsFor(drawings), sharedPageTexels)) {
        const Layout layout = bestLayout(group, sharedPageTexels);
        const int pageIndex = static_cast<int>(atlas.pages.size());
        Image& page = atlas.pages.emplace_back(layout.width, layout.height);
        for (const stbrp_rect& cell : layout.cells) {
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
