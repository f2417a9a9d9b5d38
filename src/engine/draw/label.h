#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/renderer.h"
#include "engine/draw/text_style.h"

namespace mire {

class TextLayout;
class TextPicture;

/// Draws UTF-8 text in the game's font. It knows the tags <b>, </b>, <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>,
/// <#RRGGBB> and </color>; anything else is drawn as it stands.
///
///     title.with<Label>("Training over", TextStyle{.size = 0.5f, .box = {4, 0.7f}});
///     score.with<Label>("0", TextStyle{.size = 0.8f, .color = {}, .outline = 0.1f});
///
/// `color` is that of the letters that no tag colours; its alpha fades the whole label. Changing it, moving or scaling
/// the object and setting the same text again are all cheap enough for every frame.
///
/// A text of more than `kMostCharacters` code points, without its tags, is cut there with "…": no label could show more
/// so that it could be read, and the time to lay text out grows faster than the text. What a player or a server wrote
/// is best cut shorter, to what its label has room for, with `cutText`.
class Label : public Renderer {
public:
    static constexpr int kAllCharacters = INT_MAX;
    static constexpr int kMostCharacters = 1000;

    /// Only so many characters are drawn, each where it stands in the whole text: for text that is typed out.
    int visibleCharacters = kAllCharacters;

    explicit Label(std::string_view text = {}, const TextStyle& style = {});
    ~Label() override;

    /// As it was set, tags and all.
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// As it is read: without tags, always valid UTF-8, and cut as it is drawn.
    std::string plainText() const;
    /// The code points of `plainText`.
    int characterCount() const;

    TextStyle style() const;
    void setStyle(const TextStyle& style);
    void setSize(float size);
    void setBox(Vec2 box);

    /// The room that the lines take after wrapping and shrinking, in the object's units.
    Vec2 textSize() const;
    int lineCount() const;
    /// The font's size after shrinking.
    float fittedSize() const;

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;
    Color tint() const override { return Color{}.withAlpha(color.a); }
    const TextLayout& layout() const;

    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const TextLayout> layout_;  ///< made when first needed
    std::unique_ptr<TextPicture> picture_;
};

}  // namespace mire
