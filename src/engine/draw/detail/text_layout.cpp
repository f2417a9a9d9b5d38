#include "engine/draw/detail/text_layout.h"

#include <cstdlib>
#include <stdexcept>

#include <fontconfig/fontconfig.h>

#include "engine/data.h"
#include "engine/draw/label.h"

namespace mire {
namespace {

/// All text is shaped unhinted at this one size and scaled afterwards, so each font is only loaded once.
constexpr float kShapingPixels = 100;
constexpr float kPangoUnitsPerEm = kShapingPixels * PANGO_SCALE;

// As multiples of the font's size. They are fixed, so that a line sits alike whichever font its letters come from.
constexpr float kLineHeight = 1.2f;
constexpr float kThaiLinePitch = 1.4f;  // room for stacked vowels and tone marks
constexpr float kBaselineDepth = 0.94f;
constexpr float kBoldness = 0.018f;

/// A word is broken rather than shrink the text by more than this.
constexpr float kLeastScaleForWholeWords = 0.5f;
constexpr float kLeastScale = 0.05f;
constexpr int kFittingSteps = 6;

/// Fontconfig is shown the game's own fonts and no others: scanning the system's can take seconds.
void useOwnFonts() {
    FcConfig* config = FcConfigCreate();
    for (const std::string& file : Assets::list("fonts")) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(Assets::path(file).c_str()));
    }
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    const bool usable = fonts && fonts->nfont > 0 && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    if (!usable) throw std::runtime_error("the fonts cannot be read");
}

PangoContext* makeContext() {
    useOwnFonts();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_from_string("Quicksand,Waree Bold");
    pango_font_description_set_absolute_size(font, kPangoUnitsPerEm);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

PangoLayout* makeLayout(const std::string& text) {
    static PangoContext* const context = makeContext();
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    // A hyphen in a broken name or code would read as a part of it; a ligature could not be typed out or coloured.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

bool hasThai(const std::string& text) {
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        if (g_unichar_get_script(g_utf8_get_char(next)) == G_UNICODE_SCRIPT_THAI) return true;
    }
    return false;
}

int widthOf(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return logical.width;
}

/// 0 for the left or the top, 1 for the right or the bottom.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view source, const TextStyle& style)
    : text(RichText::parse(source, !style.plain, Label::kMostCharacters)) {
    if (text.plain.empty() || !(style.size > 0)) return;
    pango_.reset(makeLayout(text.plain));
    linePitch_ = hasThai(text.plain) ? kThaiLinePitch : kLineHeight;
    fit(style);
    outline = std::max(0.f, style.outline) * fontSize / style.size;
    place(style);
    numberGlyphs();
}

float TextLayout::boldness() const { return fontSize * kBoldness; }
float TextLayout::fromPango(int length) const { return length * fontSize / kPangoUnitsPerEm; }
float TextLayout::heightOf(int lines) const { return fontSize * (kLineHeight + (lines - 1) * linePitch_); }

void TextLayout::fit(const TextStyle& style) {
    pango_layout_set_wrap(pango_.get(), PANGO_WRAP_WORD);
    if (fitsAt(style.size, style)) return;

    float fitting = style.size * kLeastScaleForWholeWords, tooLarge = style.size;
    if (!fitsAt(fitting, style)) {
        pango_layout_set_wrap(pango_.get(), PANGO_WRAP_WORD_CHAR);
        if (fitsAt(style.size, style)) return;
        fitting = style.size * kLeastScale;
    }
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = std::sqrt(fitting * tooLarge);
        (fitsAt(middle, style) ? fitting : tooLarge) = middle;
    }
    fitsAt(fitting, style);
}

// Leaves the text wrapped and measured at that size.
bool TextLayout::fitsAt(float candidate, const TextStyle& style) {
    fontSize = candidate;
    const bool wraps = style.wrap && style.box.x > 0;
    const int wrapWidth = wraps ? floorToInt(style.box.x / fontSize * kPangoUnitsPerEm) : -1;
    pango_layout_set_width(pango_.get(), wrapWidth);
    // Pango lays the text out again only when it has to, which is when the width or, for text that wraps, the way
    // of wrapping changed.
    const PangoWrapMode wrap = pango_layout_get_wrap(pango_.get());
    if (!laidOut_ || wrapWidth != laidOutWidth_ || (wrapWidth >= 0 && wrap != laidOutWrap_)) {
        laidOut_ = true;
        laidOutWidth_ = wrapWidth;
        laidOutWrap_ = wrap;
        ++textWork.layouts;
        textWork.charactersShaped += text.characterCount();
    }

    int width = 0;
    pango_layout_get_size(pango_.get(), &width, nullptr);
    lineCount = pango_layout_get_line_count(pango_.get());
    size = {fromPango(width), heightOf(lineCount)};

    constexpr float kRoundingSlack = 1e-4f;
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kRoundingSlack; };
    return within(size.x, style.box.x) && within(size.y, style.box.y);
}

void TextLayout::place(const TextStyle& style) {
    const float across = share(style.align), down = share(style.verticalAlign);
    float baseline = style.box.y / 2 - (style.box.y - size.y) * down - fontSize * kBaselineDepth;
    for (GSList* item = pango_layout_get_lines_readonly(pango_.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        placeLine(line, {(style.box.x - fromPango(widthOf(line))) * across - style.box.x / 2, baseline});
        baseline -= fontSize * linePitch_;
    }
    bounds = bounds.grown(outline + boldness());
}

void TextLayout::placeLine(PangoLayoutLine* line, Vec2 start) {
    Vec2 pen = start;
    for (GSList* item = line->runs; item; item = item->next) {
        const auto* run = static_cast<PangoLayoutRun*>(item->data);
        PangoFont* font = run->item->analysis.font;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const auto& [id, geometry, attributes] = run->glyphs->glyphs[i];
            const Vec2 position = pen + Vec2{fromPango(geometry.x_offset), -fromPango(geometry.y_offset)};
            pen.x += fromPango(geometry.width);

            PangoRectangle ink;
            pango_font_get_glyph_extents(font, id, &ink, nullptr);
            if (ink.width <= 0) continue;
            const Vec2 topLeft = position + Vec2{fromPango(ink.x), -fromPango(ink.y)};
            if (glyphs.empty()) bounds = {topLeft, topLeft};
            bounds = bounds.including(topLeft).including(topLeft + Vec2{fromPango(ink.width), -fromPango(ink.height)});
            glyphs.push_back(
                {font, id, position, static_cast<std::size_t>(run->item->offset + run->glyphs->log_clusters[i]), 0});
        }
    }
}

// Glyphs come in the order of the text within each line, so the count of characters before each is carried along.
void TextLayout::numberGlyphs() {
    std::size_t byte = 0;
    int character = 0;
    for (Glyph& glyph : glyphs) {
        const glong step = g_utf8_pointer_to_offset(text.plain.data() + byte, text.plain.data() + glyph.byte);
        textWork.charactersWalked += std::abs(step);
        character += static_cast<int>(step);
        byte = glyph.byte;
        glyph.character = character;
    }
}

void TextLayout::trace(cairo_t* context, const Glyph& glyph) const {
    PangoGlyphInfo info{.glyph = glyph.id};
    int cluster = 0;
    PangoGlyphString single{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};

    // Traced at the size of shaping, a glyph comes from the font's cache; Cairo's path is in device space, so it is
    // scaled by copying it.
    static cairo_t* const scratch = cairo_create(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    cairo_new_path(scratch);
    pango_cairo_glyph_string_path(scratch, glyph.font, &single);
    cairo_path_t* path = cairo_copy_path(scratch);

    cairo_save(context);
    cairo_translate(context, glyph.position.x, glyph.position.y);
    cairo_scale(context, fontSize / kShapingPixels, -fontSize / kShapingPixels);
    cairo_append_path(context, path);
    cairo_restore(context);
    cairo_path_destroy(path);
}

}  // namespace mire
