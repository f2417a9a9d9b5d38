#pragma once

#include "engine/math.h"

namespace mire {

/// The colour of outlines, and of text on light ground.
inline constexpr Color kInk = Color::hex(0x3a2a32);

enum class Align : std::uint8_t { left, centre, right };
enum class VerticalAlign : std::uint8_t { top, middle, bottom };

/// How a `Label` looks. Lengths are in its object's units.
struct TextStyle {
    /// The font's size. Capitals are 0.7 of it high, and a line 1.2.
    float size = 0.4f;
    Color color = kInk;
    /// Within the box; along an axis on which there is none, the side of the text that lies on the object.
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    /// Centred on the object. The text wraps at its width and shrinks until it fits. A side of 0 sets no limit.
    Vec2 box;
    /// Without it, lines break only at "\n".
    bool wrap = true;
    /// How far an outline reaches beyond the letters: about 0.12 of the size suits text over scenery.
    float outline = 0;
    Color outlineColor = kInk;
    /// Reads no tags: for text that a player or a server wrote.
    bool plain = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace mire
