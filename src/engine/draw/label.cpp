/*
 * Draws styled text from two cached stages: a `TextLayout`, made from text and style when first
 * asked for, and a `TextPicture`, refreshed from that layout on drawing. A change of text, or of
 * style beyond its two colours, drops the layout, and the next query or draw builds it again.
 */
#include "engine/draw/label.h"

#include "engine/draw/detail/text_layout.h"
#include "engine/draw/detail/text_picture.h"

namespace mire {

Label::Label(std::string_view text, const TextStyle& style)
    : text_(text), style_(style), picture_(std::make_unique<TextPicture>()) {
    color = style.color;
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

std::string Label::plainText() const { return RichText::parse(text_, !style_.plain, kMostCharacters).plain; }

int Label::characterCount() const { return layout().text.characterCount(); }

TextStyle Label::style() const {
    TextStyle current = style_;
    // `color` is public and may have been set directly, so `style_.color` can be out of date.
    current.color = color;
    return current;
}

void Label::setStyle(const TextStyle& style) {
    color = style_.color = style.color;
    // Both colours are copied before the comparison, so a change of colour alone keeps the layout.
    style_.outlineColor = style.outlineColor;
    if (style == style_) return;
    style_ = style;
    layout_.reset();
}

void Label::setSize(float size) {
    TextStyle changed = style();
    changed.size = size;
    setStyle(changed);
}

void Label::setBox(Vec2 box) {
    TextStyle changed = style();
    changed.box = box;
    setStyle(changed);
}

Vec2 Label::textSize() const { return layout().size; }
int Label::lineCount() const { return layout().lineCount; }
float Label::fittedSize() const { return layout().fontSize; }
Rect Label::localBounds() const { return layout().bounds; }

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = std::make_shared<const TextLayout>(text_, style_);
    return *layout_;
}

void Label::draw(Painter& painter) {
    const Matrix& toWorld = object().matrix();
    const float density = painter.pixelsPerUnit() * toWorld.largestScale();
    // The negated test also returns for a density that is NaN.
    if (layout().glyphs.empty() || visibleCharacters <= 0 || !(density >= 1)) return;

    // Clamping makes every count beyond the text's end, such as `kAllCharacters`, the same
    // request.
    picture_->refresh({layout_, std::min(visibleCharacters, characterCount()), density, painter.pixelsPerUnit()});
    if (!picture_->made()) return;
    const bool upright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    // `tint` already carries the alpha; passing it here too would fade the label twice.
    picture_->draw(painter, color.withAlpha(1), style_.outlineColor, upright);
}

}  // namespace mire
