#pragma once

#include <functional>

#include "engine/draw/image.h"
#include "shell/widgets/caption.h"

namespace mire {

class Sprite;

/// Fills from the left; mirror its object to fill from the right.
class Bar : public Behaviour {
public:
    Bar(Sprite& fill, Vec2 size);

    /// 0 to 1.
    float value() const { return value_; }
    void setValue(float fraction);
    /// Glides there, in real time.
    void easeTo(float fraction) { value_ = clamp01(fraction); }
    void setColor(Color color);

    void update() override;

private:
    void show(float fraction);

    Ref<Sprite> fill_;
    Vec2 size_;
    float value_ = 0, shown_ = 0;
};

Bar& addBar(Object& parent, std::string name, Vec3 position, Vec2 size, Color color, float value = 0);

/// An icon and a number on a pill. The icon jumps when the number changes.
class Counter : public Behaviour {
public:
    static constexpr Vec2 kSize{2.3f, 0.92f};

    /// Read every frame. Without one, write to `label` and call `jump`.
    std::function<int()> source;
    Ref<Label> label;
    Ref<Object> icon;

    void jump() { jump_ = 1; }

    void start() override { read(); }
    void update() override;

private:
    bool read();

    float jump_ = 0;
};

Counter& addCounter(Object& parent, std::string name, Vec3 position, Image icon, std::function<int()> source = {});
/// The counter "coins", showing the player's purse. Its usual place is {-1.45f, -0.75f} from the top right.
Counter& addCoinPill(Object& parent, Vec3 position);

/// An image fitted into a square and centred, whatever its size and pivot. Set its `image` to show another.
Sprite& addIcon(Object& parent, std::string name, Vec3 position, Image image, float side);

/// A sunken square that holds an item's icon.
class ItemSlot : public Component {
public:
    Ref<Sprite> icon;
    Ref<Object> highlight;

    void setIcon(Image image);
    void setSelected(bool selected) { highlight->setActive(selected); }
};

/// With an action it is a `Button` too. Badges go on its child "face".
ItemSlot& addItemSlot(Object& parent, std::string name, Vec3 position, Image icon = {}, float side = 1.28f,
                      Behaviour::Action onClick = {});

}  // namespace mire
