#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/draw/painter.h"

namespace mire {

class DrawGroup;

/// Where a renderer shows, given the masks of its scope (see `MaskGroup`).
enum class Masking : std::uint8_t { none, inside, outside };

struct Material {
    /// "_Color": multiplies the renderer's own colour.
    Color color;
    /// "_Size": the blur radius, in steps of 0.025 world units.
    float size = 0;
    /// "angle": smears the image about its pivot over that many degrees, as if it spun.
    float angle = 0;
};

/// A component that is drawn: back to front by its object's world z, and at equal z in order of creation.
/// `setEnabled(false)` hides it.
class Renderer : public Behaviour {
public:
    Color color;
    Material material;
    Masking masking = Masking::none;
    /// Adds its light to what is behind it, instead of covering it.
    bool additive = false;

    /// A rectangle that holds all that it draws, in its object's space (the world's if it is `inWorldSpace`).
    virtual Rect localBounds() const = 0;
    /// The same in the world.
    Rect bounds() const;
    /// Whether it is live and its bounds meet the main camera's view. Holds whether or not frames are drawn.
    bool isVisible() const;
    /// Its colour with its material's and that of every `TintGroup` above it.
    Color shownColor() const;

protected:
    /// Called only while it is in view and not transparent. It must change no object, and nothing that logic reads.
    virtual void draw(Painter& painter) = 0;
    /// Whether its bounds and what it draws are in the world's space, whatever its object does.
    virtual bool inWorldSpace() const { return false; }
    /// The part of `color` that multiplies all that it draws.
    virtual Color tint() const { return color; }

    /// A subclass that overrides one of these calls it too.
    void onEnable() override;
    void onDisable() override;
    void onHierarchyChanged() override;

private:
    friend class Stage;

    std::vector<DrawGroup*> groups_;          ///< those above it, nearest first; valid while `filed_`
    std::vector<Renderer*>* list_ = nullptr;  ///< the stage's list that holds it while it is live
    std::size_t place_ = 0;                   ///< its index there
    bool filed_ = false;
    bool isMask_ = false;
};

/// A behaviour that is told when the first renderer on or below its object enters and leaves the main camera's view.
class VisibilityWatcher : public Behaviour {
public:
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    void lateUpdate() override;

private:
    Ref<Renderer> renderer_;
    bool visible_ = false;
};

}  // namespace mire
