/*
 * Turns a laid-out text into a texture of stacked layers and draws those layers as tinted quads,
 * back to front. `refresh` runs first in each drawn frame: it picks a density, compares it with
 * what the texture was made from, and rasterises through a `Canvas` per layer only if something
 * differs. `draw` relies on the area, layers and frame state that `refresh` left behind. Pixel
 * density follows the wanted scale loosely while that changes and exactly once it has settled.
 */
#include "engine/draw/detail/text_picture.h"

#include <utility>

#include "engine/draw/detail/art_pace.h"
#include "engine/draw/detail/text_layout.h"
#include "engine/time.h"

namespace mire {
namespace {

// Clear texels around the ink, so that a sample at a layer's edge does not meet the ink of the
// layer next to it.
constexpr int kMarginTexels = 2;
constexpr int kLongestSideTexels = 4096;

/// While its scale is changing, a picture may be stretched this far, and is made with as much to spare.
constexpr float kMostStretch = 1.3f;
/// A scale that has held for so many frames gets a picture of its exact density.
constexpr int kSettlingFrames = 8;

// The tolerance is relative, for values that are not negative: 100 and 100.005 are the same, 100
// and 100.02 are not.
bool same(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(a, b); }

/// One layer's pixels, to be painted in the label's space.
class Canvas {
public:
    Canvas(const TextLayout& layout, int width, int height, const Rect& area)
        : layout_(layout),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {
        // Cairo's y runs down and the label's runs up, hence the negative scale: `area.max.y`
        // lands on row 0 and `area.min.y` on row `height`.
        cairo_scale(context_.get(), width / area.size().x, -height / area.size().y);
        cairo_translate(context_.get(), -area.min.x, -area.max.y);
        cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
    }

    /// Paints the glyph and all within `reach` of it.
    void paint(const TextLayout::Glyph& glyph, Color color, float reach) {
        cairo_t* context = context_.get();
        const bool translucent = color.a < 1;
        // The stroke and the fill overlap inside the letter. Painted one by one at an alpha of 0.5
        // they would add up to 0.75 there, so both go opaque into a group that is faded once.
        if (translucent) cairo_push_group(context);
        cairo_set_source_rgb(context, color.r, color.g, color.b);
        layout_.trace(context, glyph);
        if (reach > 0) {
            // A stroke is centred on its path, so only half of its width reaches outwards. The
            // path is preserved for the fill.
            cairo_set_line_width(context, 2 * reach);
            cairo_stroke_preserve(context);
        }
        cairo_fill(context);
        if (!translucent) return;
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, color.a);
    }

    /// Premultiplied ARGB, row by row from the top.
    std::span<const std::uint32_t> pixels() const {
        cairo_surface_t* surface = surface_.get();
        // Cairo may still hold back drawing until the flush. The span points into the surface and
        // is valid only while this canvas lives.
        cairo_surface_flush(surface);
        const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
        return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                static_cast<std::size_t>(count)};
    }

private:
    const TextLayout& layout_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    // Declared after the surface, so that it is created from it and destroyed before it.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

void appendRgba(std::vector<std::uint8_t>& bytes, std::span<const std::uint32_t> pixels) {
    const std::size_t start = bytes.size();
    bytes.resize(start + 4 * pixels.size());
    std::uint8_t* out = bytes.data() + start;
    for (const std::uint32_t argb : pixels) {
        // Red, green, blue, then alpha: 0x80402010 becomes the bytes 40, 20, 10, 80.
        for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(argb >> shift);
    }
}

/// Clears the first layer wherever a later one is solid, or the outline would show through letters that fade.
void hollowOutline(std::vector<std::uint8_t>& bytes, std::size_t layerBytes) {
    for (std::size_t pixel = layerBytes; pixel < bytes.size(); pixel += 4) {
        // The remainder finds the same texel in the first layer: with layers of 400 bytes, 804
        // maps to 4. Half-covered edges keep their outline, so no gap opens around a letter.
        if (bytes[pixel + 3] == 255) std::fill_n(&bytes[pixel % layerBytes], 4, 0);
    }
}

}  // namespace

bool TextPicture::refresh(const Request& request) {
    // Comes before any return, as it also records the frame and the wanted density.
    const float density = chooseDensity(request);
    if (request.layout == layout_ && request.characters == characters_ && density == density_) return false;
    // Nothing has been stored yet, so `made` stays false and the next call asks again.
    if (!made() && !ArtPace::mayMakeLabel()) return false;
    layout_ = request.layout;
    characters_ = request.characters;
    density_ = density;
    rasterise();
    return true;
}

float TextPicture::chooseDensity(const Request& request) {
    const std::int64_t frame = Time::frameCount();
    resumed_ = frame - std::exchange(lastFrame_, frame) > kSettlingFrames || !layout_;
    if (!same(request.density, lastWanted_)) {
        lastWanted_ = request.density;
        steadySince_ = frame;
    }
    // After a pause there is no picture on screen to stay consistent with, so the scale counts as
    // settled at once.
    if (resumed_) steadySince_ = frame - kSettlingFrames;

    // Returning the old value for a nearly equal one keeps the exact comparison in `refresh` from
    // remaking the texture over rounding noise.
    if (frame - steadySince_ >= kSettlingFrames) return same(request.density, density_) ? density_ : request.density;
    // With a density of 100, a wanted 120 keeps the picture. A wanted 140 gives 200 if that is the
    // normal density, but 182 if the normal one is 100.
    if (request.density <= density_ * kMostStretch) return density_;
    // What is growing is most likely on its way to a scale of 1.
    return request.density <= request.normalDensity ? request.normalDensity : request.density * kMostStretch;
}

// Needs a layout with at least one glyph, as the first one's baseline anchors the rows.
void TextPicture::rasterise() {
    const TextLayout& layout = *layout_;
    const auto isColored = [](const RichText::Span& span) { return span.color.has_value(); };
    layers_ = {Layer::letters};
    if (layout.outline > 0) layers_.insert(layers_.begin(), Layer::outline);
    if (std::ranges::any_of(layout.text.spans, isColored)) layers_.push_back(Layer::colored);
    const int layerCount = static_cast<int>(layers_.size());

    const Vec2 extent = layout.bounds.size();
    constexpr int kSpare = 2 * kMarginTexels + 2;
    // The layers share the texture's height, so three of them get 1365 rows each at most. Only
    // this local density is lowered; `density_` stays as asked for, or `refresh` would see a
    // change each time.
    const float density = std::min(
        {density_, (kLongestSideTexels - kSpare) / extent.x, (kLongestSideTexels / layerCount - kSpare) / extent.y});
    const int width = floorToInt(extent.x * density) + kSpare, height = floorToInt(extent.y * density) + kSpare;
    // The first baseline lies between two rows of texels, which keeps the feet of the letters sharp.
    const float baseline = layout.glyphs.front().position.y;
    // Rounding up here and down in `height` can cost a row each, which the 2 in `kSpare` covers.
    // Ink 50.4 rows high with its baseline at 10.2 gets 56 rows, 13 of them below the baseline,
    // and 2.8 clear rows at either end.
    const float rowsBelow = std::ceil((baseline - layout.bounds.min.y) * density) + kMarginTexels;
    area_.min = {layout.bounds.min.x - kMarginTexels / density, baseline - rowsBelow / density};
    area_.max = area_.min + Vec2(width, height) / density;

    std::vector<std::uint8_t> bytes;
    for (const Layer layer : layers_) {
        Canvas canvas(layout, width, height, area_);
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // Hidden characters still count in the bounds, so revealing more of them neither moves
            // the picture nor changes the texture's size.
            if (glyph.character >= characters_) continue;
            const RichText::Span& span = layout.text.spanAt(glyph.byte);
            const Color color = span.color.value_or(Color{});
            const float reach = span.bold ? layout.boldness() : 0;
            if (layer == Layer::outline) {
                canvas.paint(glyph, Color{}.withAlpha(color.a), reach + layout.outline);
            } else if (isColored(span) == (layer == Layer::colored)) {
                canvas.paint(glyph, color, reach);
            }
        }
        appendRgba(bytes, canvas.pixels());
    }
    // Only with an outline is the first layer one that may be cleared.
    if (layout.outline > 0) hollowOutline(bytes, bytes.size() / layerCount);

    if (!texture_ || texture_.width() != width || texture_.height() != height * layerCount) {
        texture_ = Texture(width, height * layerCount);
    }
    texture_.setBytes(std::move(bytes));
}

void TextPicture::draw(Painter& painter, Color letters, Color outline, bool upright) {
    Rect area = area_;
    // Only text that stands still is put on whole pixels: moving, it would jitter against what it is written on.
    const Vec2 corner = painter.visibleArea().min;
    // The corner is stored on each draw, whether or not the text is put on whole pixels. After a
    // pause the stored one is stale, so the text is taken to stand still.
    const bool still = distance(std::exchange(lastViewCorner_, corner), corner) * density_ < 0.01f || resumed_;
    if (upright && still && same(density_, lastWanted_)) {
        const Vec2 pixels = (area.min - corner) * density_;
        // An edge 3.4 pixels from the view's corner moves back by 0.4. This is of use only while
        // one texel covers one pixel, hence the check of the density.
        const Vec2 shift = (Vec2{std::round(pixels.x), std::round(pixels.y)} - pixels) / density_;
        area = {area.min + shift, area.max + shift};
    }

    const float share = 1.f / layers_.size();
    // The first layer is at the top of the texture: of two, the outline takes 0.5 to 1 and the
    // letters 0 to 0.5.
    float top = 1;
    for (const Layer layer : layers_) {
        const Color color = layer == Layer::outline ? outline : layer == Layer::letters ? letters : Color{};
        painter.quad(texture_, area, color, {{0, top - share}, {1, top}});
        top -= share;
    }
}

}  // namespace mire
