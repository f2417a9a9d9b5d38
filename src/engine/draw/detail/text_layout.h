#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/draw/detail/rich_text.h"
#include "engine/draw/text_style.h"

namespace mire {

/// What laying out text has cost since start-up, so that tests can check that it grows no faster than the text.
struct TextWork {
    std::int64_t layouts = 0;           ///< times that a text was shaped and broken into lines
    std::int64_t charactersShaped = 0;  ///< the code points of those texts
    std::int64_t charactersWalked = 0;  ///< code points stepped over to tell which character each glyph draws
};
inline TextWork textWork;

/// A text shaped, wrapped, shrunk and placed in a label's space. It is the same at every screen density.
class TextLayout {
public:
    struct Glyph {
        PangoFont* font;
        PangoGlyph id;
        Vec2 position;  ///< on its baseline
        std::size_t byte;
        int character;  ///< the code point of `text.plain` that starts at `byte`
    };
    struct Unref {
        void operator()(void* object) const { g_object_unref(object); }
    };

    /// A text longer than `Label::kMostCharacters` is cut there.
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
    void numberGlyphs();
    float fromPango(int length) const;
    float heightOf(int lines) const;

    std::unique_ptr<PangoLayout, Unref> pango_;  ///< keeps the glyphs' fonts alive
    float linePitch_ = 0;                        ///< as a multiple of the font's size
    int laidOutWidth_ = 0;                       ///< in Pango's units, as `pango_` was last laid out
    PangoWrapMode laidOutWrap_ = PANGO_WRAP_WORD;
    bool laidOut_ = false;
};

}  // namespace mire
