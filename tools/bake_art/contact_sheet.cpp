/*
 * Draws a set of drawings side by side on one PNG, each at its pivot-marked position in a
 * captioned tile. Sizes come first: each drawing gets a cell, then the cells are flowed into rows,
 * which fixes both their positions and the sheet's height. Only then can the sheet be allocated
 * and painted, cell by cell, through one shared cairo context. Cells point into the drawings
 * vector, so it must not be resized while they are in use.
 */
#include "bake_art/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake_art/canvas.h"

namespace mire::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr double kGap = 8;
constexpr double kPadding = 8;
// Two pictures of this width still share a row: 8 + 786 + 8 + 786 + 8 = 1596, within 1600.
constexpr double kMaxPictureWidth = 770;
constexpr double kMaxPictureHeight = 400;
constexpr double kFontSize = 13;
// An estimate, as the text is never measured: an id of 20 bytes reserves 145.6 pixels.
constexpr double kLetterWidth = 0.56 * kFontSize;
constexpr double kCaptionHeight = 2 * kFontSize + 6;
constexpr double kMinCellWidth = 84;
constexpr double kCrossArm = 5;

/// One drawing's place on the sheet.
struct Cell {
    Drawing* drawing;
    Box view;  ///< The drawing's box, grown to take in its pivot.
    double scale;
    Box frame;
};

// The pivot is the origin of the box's coordinates. A box at (10, -50) sized 200 x 100 gives a
// view at (0, -50) sized 210 x 100, and a frame of 226 x 148 if the id is short. Pictures are
// shrunk to fit but never enlarged.
Cell cellFor(Drawing& drawing) {
    const Box& box = drawing.box;
    const double left = std::min(box.x, 0.0), top = std::min(box.y, 0.0);
    const Box view{left, top, std::max(box.x + box.width, 0.0) - left, std::max(box.y + box.height, 0.0) - top};
    const double scale = std::min({1.0, kMaxPictureWidth / view.width, kMaxPictureHeight / view.height});
    const double captionWidth = kLetterWidth * static_cast<double>(drawing.id.size());
    const double width = std::max({view.width * scale, captionWidth, kMinCellWidth}) + 2 * kPadding;
    const double height = view.height * scale + 2 * kPadding + kCaptionHeight;
    return {&drawing, view, scale, {0, 0, std::ceil(width), std::ceil(height)}};
}

/// Places the cells in rows, like words, and returns the sheet's height.
int flow(std::vector<Cell>& cells) {
    double x = kGap, rowTop = kGap, bottom = 0;
    for (Cell& cell : cells) {
        if (x + cell.frame.width + kGap > kSheetWidth) {
            x = kGap;
            // `bottom` already includes the gap below the tallest cell so far.
            rowTop = bottom;
        }
        cell.frame.x = x;
        cell.frame.y = rowTop;
        x += cell.frame.width + kGap;
        bottom = std::max(bottom, rowTop + cell.frame.height + kGap);
    }
    return static_cast<int>(bottom);
}

void drawPicture(cairo_t* cr, const Cell& cell) {
    Image& image = cell.drawing->image;
    const Box& box = cell.drawing->box;
    cairo_save(cr);
    cairo_scale(cr, cell.scale, cell.scale);
    // The latest transform applies first: texels are stretched to the box, moved to its place
    // about the pivot, then shrunk.
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / image.width, box.height / image.height);
    cairo_set_source_surface(cr, surfaceOf(image).get(), 0, 0);
    // Without padding, filtering would blend the picture's edges with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, image.width, image.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawPivot(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 0, 0.6);
    cairo_rectangle(cr, -kCrossArm, -0.5, 2 * kCrossArm, 1);
    cairo_rectangle(cr, -0.5, -kCrossArm, 1, 2 * kCrossArm);
    cairo_fill(cr);
}

void drawCaption(cairo_t* cr, const Cell& cell) {
    const Box& box = cell.drawing->box;
    double baseline = cell.frame.y + cell.frame.height - kCaptionHeight;
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    for (const std::string& line :
         {cell.drawing->id, fmt::format("{:.2f} x {:.2f}", box.width / kPxPerUnit, box.height / kPxPerUnit)}) {
        // Text sits on its baseline, so the step comes first; the 6 pixels left below hold
        // descenders.
        baseline += kFontSize;
        cairo_move_to(cr, cell.frame.x + kPadding, baseline);
        cairo_show_text(cr, line.c_str());
    }
    cairo_new_path(cr);
}

void drawCell(cairo_t* cr, const Cell& cell) {
    // A middle tone, on which both white pieces and ink show.
    cairo_set_source_rgb(cr, 0.62, 0.74, 0.80);
    cairo_rectangle(cr, cell.frame.x, cell.frame.y, cell.frame.width, cell.frame.height);
    cairo_fill(cr);
    drawCaption(cr, cell);

    const double pictureLeft = cell.frame.x + (cell.frame.width - cell.view.width * cell.scale) / 2;
    cairo_save(cr);
    // Moves the origin to the pivot, on a whole pixel; the picture and the cross both rely on it.
    cairo_translate(cr, std::round(pictureLeft - cell.view.x * cell.scale),
                    std::round(cell.frame.y + kPadding - cell.view.y * cell.scale));
    drawPicture(cr, cell);
    drawPivot(cr);
    cairo_restore(cr);
}

}  // namespace

void writeContactSheet(std::vector<Drawing> drawings, const std::string& pngPath) {
    if (drawings.empty()) throw std::runtime_error("there are no such sprites");
    std::vector<Cell> cells;
    for (Drawing& drawing : drawings) cells.push_back(cellFor(drawing));

    // `flow` also sets the cell positions that drawing needs.
    Image sheet(kSheetWidth, flow(cells));
    const Canvas canvas = canvasOn(sheet);
    cairo_t* cr = canvas.get();
    cairo_set_source_rgb(cr, 0.5, 0.62, 0.69);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kFontSize);
    for (const Cell& cell : cells) drawCell(cr, cell);
    if (cairo_surface_write_to_png(cairo_get_target(cr), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", pngPath));
    }
}

}  // namespace mire::bake
