#pragma once

#include "shell/widgets/caption.h"

namespace mire {

struct PanelStyle {
    /// Of the cream sheet. A ribbon covers its top 0.5.
    Vec2 size{7, 4.4f};
    /// Without one there is no ribbon.
    Caption title;
    Color ribbon = Palette::kRed;
};

/// A cream sheet with a shadow, which takes the clicks that land on it. Its title is the label of "ribbon/title".
Object& addPanel(Object& parent, std::string name, Vec3 position, const PanelStyle& style);
/// A lighter one with no shadow, for the HUD.
Object& addCard(Object& parent, std::string name, Vec3 position, Vec2 size);
/// A sunken area of a panel.
Object& addInset(Object& parent, std::string name, Vec3 position, Vec2 size);
/// A title on a band that follows the width of the text, up to `maxWidth`. Returns the title.
Label& addRibbon(Object& parent, Vec3 position, const Caption& title, float maxWidth, Color color = Palette::kRed);

/// A line of cream text on a dark plate as wide as the text, up to `box`, which hides while the text is empty: for text
/// in bright colours, such as a rank line. Returns the text's label.
Label& addPlate(Object& parent, std::string name, Vec3 position, Vec2 box, float size = TextSize::kSmall);

}  // namespace mire
