#pragma once

// Behaviours that fit an element to the shape of the view, in every frame.
#include "engine/behaviour.h"

namespace mire {

/// Local values at 16:9 ("landscape") and at 9:16 ("portrait"). Other shapes lie on the line through the two.
struct AlignOptions {
    bool affectXPosition = false;
    float xPositionAtLandscape = 0, xPositionAtPortrait = 0;
    bool affectScale = false;
    float scaleAtLandscape = 1, scaleAtPortrait = 1;
    bool affectYPosition = false;
    float yPositionAtLandscape = 0, yPositionAtPortrait = 0;
    /// Views wider than 16:9 keep the 16:9 scale, where growing would crowd what lies around.
    bool holdScaleWhenWider = false;

    /// The same, given by the values at 16:9 and at 4:3, the narrowest view.
    ///
    ///     panel.with<AlignGUI>(AlignOptions{}.withX(6, 4.2f).withScale(1, 0.85f));
    AlignOptions& withX(float at16By9, float at4By3);
    AlignOptions& withScale(float at16By9, float at4By3);
    AlignOptions& holdingScaleWhenWider();
};

class AlignGUI : public Behaviour, public AlignOptions {
public:
    explicit AlignGUI(const AlignOptions& options = {}) : AlignOptions(options) {}

    void update() override;
};

/// Acts only at 16:9 and wider, and can also stretch the element sideways.
class AlignGUIWide : public AlignGUI {
public:
    bool affectScaleX = false;
    float scaleXAtLandscape = 1, scaleXAtPortrait = 1;

    using AlignGUI::AlignGUI;

    void update() override;
};

/// Keeps its object at a side of the view.
///
///     pause.with<AlignToSide>(AlignToSide::kRight, -0.8f);
class AlignToSide : public Behaviour {
public:
    static constexpr bool kLeft = false, kRight = true;

    bool rightAlign;
    /// Added to the edge's world x.
    float offset;

    explicit AlignToSide(bool right = kLeft, float offsetX = 0) : rightAlign(right), offset(offsetX) {}

    void lateUpdate() override;
};

/// Stretches its label's box between the two sides of the view.
class ScaleTextboxToSide : public Behaviour {
public:
    /// Added to each edge's world x.
    float offsetLeft, offsetRight;

    explicit ScaleTextboxToSide(float left = 0, float right = 0) : offsetLeft(left), offsetRight(right) {}

    void lateUpdate() override;
};

/// Gives way to another element if the view is narrower than 16:10 when it starts.
class SwitchShopCoinLocationIf43 : public Behaviour {
public:
    Ref<Object> br;

    explicit SwitchShopCoinLocationIf43(Ref<Object> alternative) : br(alternative) {}

    void start() override;
};

}  // namespace mire
