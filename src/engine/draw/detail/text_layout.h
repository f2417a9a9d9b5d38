#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/draw/detail/rich_text.h"
#include "engine/draw/text_style.h"

namespace mire {

/// A text shaped, wrapped, shrunk and placed in a label's space. It is the same at every screen density.
class TextLayout {
public:
    struct Glyph {
        PangoFont* font;
        PangoGlyph id;
        Vec2 position;  ///< on its baseline
        std::size_t byte;
    };
    struct Unref {
        void operator()(void* object) const { g_object_unref(object); }
    };

    TextLayout(std::string_view source, const TextStyle& style);

    RichText text;
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size;
    /// It holds all ink, the outline's too.
    Rect bounds;
    /// The outline's reach, shrunk with the text.
    float outline = 0;

    /// How far bold letters reach beyond the others. The font is at its heaviest weight already.
    float boldness() const;
    /// Adds a glyph's outline to the path of a context whose user space is the label's.
    void trace(cairo_t* context, const Glyph& glyph) const;

private:
    void fit(const TextStyle& style);
    bool fitsAt(float candidate, const TextStyle& style);
    void place(const TextStyle& style);
    void placeLine(PangoLayoutLine* line, Vec2 start);
    float fromPango(int length) const;
    float heightOf(int lines) const;

    std::unique_ptr<PangoLayout, Unref> pango_;  ///< keeps the glyphs' fonts alive
    float linePitch_ = 0;                        ///< as a multiple of the font's size
};

}  // namespace mire
