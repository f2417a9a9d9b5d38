#pragma once

// Behaviours that drive the colour of their own sprite, label or trail.
#include <span>

#include "engine/behaviour.h"
#include "engine/curve.h"

namespace mire {

class Renderer;

/// Fades its sprite in, or out, in real time. It starts again from nothing whenever its parent has shrunk away.
class FadeIn : public Behaviour {
public:
    /// Alpha a second.
    float speed;
    float maxAlpha;
    bool fadeOut = false;

    explicit FadeIn(float alphaPerSecond = 1, float opacity = 1) : speed(alphaPerSecond), maxAlpha(opacity) {}

    void update() override;

private:
    float alpha_ = 0;
};

/// Fades its label in over one second of game time.
class FadeInText : public Behaviour {
public:
    void start() override;
    void update() override;
};

/// Pulses its sprite's alpha between two bounds, from their middle.
class Flash : public Behaviour {
public:
    float minAlpha, maxAlpha;
    /// Radians a second.
    float speed;

    Flash(float low, float high, float radiansPerSecond) : minAlpha(low), maxAlpha(high), speed(radiansPerSecond) {}

    void update() override;

private:
    float phase_ = 0;
};

/// Switches its sprite on and off at random.
class Flicker : public Behaviour {
public:
    void update() override;
};

/// Sets its material's colour, once, halfway between white and `val` times its sprite's colour.
class SwampWaterFade : public Behaviour {
public:
    float val;

    explicit SwampWaterFade(float strength) : val(strength) {}

    void awake() override;
};

/// Colours the trail below it by the speed of its body.
class TrailColourFromVelocity : public Behaviour {
public:
    /// From rest to `maxVelocity`; its alpha is not used.
    Gradient trailColour;
    float maxVelocity;

    TrailColourFromVelocity(Gradient colours, float topSpeed)
        : trailColour(std::move(colours)), maxVelocity(topSpeed) {}

    void update() override;
};

/// Gives its own renderer the colour of another when it starts and, if told to, in every frame.
class MatchColour : public Behaviour {
public:
    Ref<Renderer> sr;
    bool everyFrame;

    explicit MatchColour(Ref<Renderer> source, bool keepMatching = false) : sr(source), everyFrame(keepMatching) {}

    void start() override { copy(); }
    void update() override;

private:
    void copy();
};

/// The interface is drawn with sprites too.
using MatchImageColour = MatchColour;

/// Tints its sprite like the player's duck.
///
///     wing.with<MatchPlayerColour>(DuckColours::colours);
class MatchPlayerColour : public Behaviour {
public:
    /// The palette must outlive the scene.
    explicit MatchPlayerColour(std::span<const Color> palette) : palette_(palette) {}

    void start() override;

private:
    std::span<const Color> palette_;
};

}  // namespace mire
