#pragma once

// Behaviours that show an element only in some situations. One that deactivates its own object is not asked again.
#include <vector>

#include "core/worlds.h"
#include "engine/behaviour.h"
#include "engine/curve.h"
#include "shell/overworld_link.h"

namespace mire {

struct HideIfMenuShowingOptions {
    /// The local y at which it is hidden.
    float targety = 6.3f;
    /// Slides a second, in real time.
    float speed = 2;
    bool hideIfUnderground = false, hideIfCantFly = false;
    Curve anim = Curve::easeInOut();
};

/// Slides an element of the overworld out of view while the game is paused.
class HideIfMenuShowing : public Behaviour, public HideIfMenuShowingOptions {
public:
    using Options = HideIfMenuShowingOptions;

    explicit HideIfMenuShowing(Options options = {}) : Options(std::move(options)) {}

    void start() override;
    void update() override;

private:
    bool shouldHide() const;

    Ref<OverworldLink> overworld_;
    float starty_ = 0;
    float progress_ = 0;
};

/// Hides its object for the whole scene if that starts in one of these worlds.
class HideForWorlds : public Behaviour {
public:
    std::vector<Worlds> worldsToHideFor;

    explicit HideForWorlds(std::vector<Worlds> worlds) : worldsToHideFor(std::move(worlds)) {}

    void start() override;
};

/// Keeps `inside` active exactly while the duck is in one of these worlds.
class HideIfOutOfWorld : public Behaviour {
public:
    Ref<Object> inside;
    std::vector<Worlds> inWorlds;

    HideIfOutOfWorld(Ref<Object> contents, std::vector<Worlds> worlds)
        : inside(contents), inWorlds(std::move(worlds)) {}

    void update() override;
};

/// These two look once, when they start.
class HideIfInventoryIsNotEmpty : public Behaviour {
public:
    void start() override;
};

class HideIfTrained : public Behaviour {
public:
    void start() override;
};

/// Destroys its object: the game always shows its touch interface.
class HideIfMobile : public Behaviour {
public:
    void start() override { object().destroy(); }
};

/// Hides an object during any pause that comes after the first second of play.
class HideIfTimeStopped : public Behaviour {
public:
    bool hideOther = false;
    Ref<Object> objectToHide;

    /// Hides its own object, for good.
    HideIfTimeStopped() = default;
    explicit HideIfTimeStopped(Ref<Object> other) : hideOther(true), objectToHide(other) {}

    void update() override;

private:
    float ready_ = 0;
};

/// Shows the sprites and labels below it only outside gamepad mode, or only in it. Shown labels are white.
class HideIfGamepad : public Behaviour {
public:
    bool showIfGamepad;

    explicit HideIfGamepad(bool onlyInGamepadMode = false) : showIfGamepad(onlyInGamepadMode) {}

    void update() override;
};

struct ShowAndHideOptions {
    /// Seconds left.
    float delay = 0;
    std::vector<Ref<Object>> objectsToShow, objectsToHide;
    bool unscaledTime = false;
};

/// Acts once: it shows, and then it hides.
class ShowAndHideAfterDelay : public Behaviour, public ShowAndHideOptions {
public:
    using Options = ShowAndHideOptions;

    bool done = false;

    explicit ShowAndHideAfterDelay(Options options = {}) : Options(std::move(options)) {}

    void update() override;
};

}  // namespace mire
