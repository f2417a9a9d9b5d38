#include "shell/widgets/panel.h"

#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "shell/widgets/depth.h"

namespace mire {
namespace {

/// The art of a panel reaches this far beyond its sheet, for the shadow.
constexpr Vec2 kShadowRoom{0, 0.32f};
constexpr float kRibbonHeight = 1, kRibbonPadding = 0.55f, kShortestRibbon = 3;
/// What a ribbon leaves free at each end of its panel, for the corner and a button on it.
constexpr float kRibbonMargin = 0.8f;
/// Between the text on a plate and its ends.
constexpr float kPlatePadding = 0.3f;

/// Keeps the band as wide as its title.
class Ribbon : public Behaviour {
public:
    explicit Ribbon(Label& title) : title_(title) {}

    void lateUpdate() override {
        object().get<Sprite>().size.x = std::max(kShortestRibbon, title_->textSize().x + 2 * kRibbonPadding);
    }

private:
    Ref<Label> title_;
};

/// Keeps the plate as wide as its text, and out of sight while there is none.
class Plate : public Behaviour {
public:
    explicit Plate(Label& text) : text_(text) {}

    void lateUpdate() override {
        auto& plate = object().get<Sprite>();
        plate.setEnabled(!text_->text().empty());
        plate.size.x = text_->textSize().x + 2 * kPlatePadding;
    }

private:
    Ref<Label> text_;
};

}  // namespace

Label& addPlate(Object& parent, std::string name, Vec3 position, Vec2 box, float size) {
    Object& plate = parent.add(std::move(name), position);
    plate.with<Sprite>("ui/rounded", box, Palette::kPlate);
    TextStyle style = bodyText({box.x - 2 * kPlatePadding, box.y}, size);
    style.color = Palette::kCream;
    Label& text = addLabel(plate, "text", {}, "", style);
    plate.with<Plate>(text);
    return text;
}

Label& addRibbon(Object& parent, Vec3 position, const Caption& title, float maxWidth, Color color) {
    Object& ribbon = parent.add("ribbon", Depth::raised(position));
    ribbon.with<Sprite>("ui/ribbonWhite", Vec2{maxWidth, kRibbonHeight}, color);
    const Vec2 box{maxWidth - 2 * kRibbonPadding, 0.8f};
    const TextStyle style{
        .size = TextSize::kTitle, .color = Palette::kWhite, .box = box, .wrap = false, .outline = 0.045f};
    Label& label = addLabel(ribbon, "title", {0, 0.03f}, title, style);
    ribbon.with<Ribbon>(label);
    return label;
}

Object& addPanel(Object& parent, std::string name, Vec3 position, const PanelStyle& style) {
    Object& panel = parent.add(std::move(name), position);
    panel.with<Sprite>("ui/panel", style.size + kShadowRoom).with<ClickArea>(style.size);
    if (!style.title.text.empty()) {
        addRibbon(panel, {0, style.size.y / 2 - 0.05f}, style.title, style.size.x - 2 * kRibbonMargin, style.ribbon);
    }
    return panel;
}

Object& addCard(Object& parent, std::string name, Vec3 position, Vec2 size) {
    return parent.add(std::move(name), position).with<Sprite>("ui/card", size);
}

Object& addInset(Object& parent, std::string name, Vec3 position, Vec2 size) {
    return parent.add(std::move(name), position).with<Sprite>("ui/inset", size);
}

}  // namespace mire
