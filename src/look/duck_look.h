#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/player_info.h"
#include "engine/math.h"

namespace mire {

/// What tells one duck from another. As a look string it travels between scenes and to the score server.
struct DuckLook {
    int costumeId = 0;
    int eyeId = PlayerInfo::kDefaultEyeId;
    int hatId = 0;
    int hairId = 0;
    /// Carried along; nothing is drawn for it.
    int textureId = 0;
    int colourId = 0;
    float eyeHue = PlayerInfo::kDefaultEyeHue;

    static DuckLook ofPlayer();
    /// A field that is missing or no number keeps its initial value.
    static DuckLook fromString(std::string_view lookString);
    /// The seven values joined by "|", the hue to two decimals: "0|1|0|0|0|0|0.5".
    std::string toString() const;

    /// A colour outside the palette gives the first.
    Color bodyColour() const;
    Color eyeColour() const { return Color::hsv(eyeHue, 0.9f, 1); }

    /// Draws a new colour, hair, eye shape and eye hue; the clothes stay.
    void Randomise();
};

namespace DuckColours {

/// The body palette, by `colourId`.
inline constexpr std::array<Color, PlayerInfo::kColourCount> colours{
    Color::bytes(211, 23, 20),   Color::bytes(228, 123, 38), Color::bytes(240, 195, 49),  Color::bytes(250, 250, 58),
    Color::bytes(184, 244, 52),  Color::bytes(38, 230, 44),  Color::bytes(44, 234, 183),  Color::bytes(44, 230, 234),
    Color::bytes(84, 71, 198),   Color::bytes(161, 20, 211), Color::bytes(215, 26, 216),  Color::bytes(214, 23, 134),
    Color::bytes(204, 204, 204), Color::bytes(51, 51, 51),   Color::bytes(242, 242, 242), Color::bytes(132, 91, 52),
    Color::bytes(33, 164, 223),  Color::bytes(81, 136, 146), Color::bytes(186, 118, 211), Color::bytes(155, 14, 39),
};

}  // namespace DuckColours
}  // namespace mire
