#pragma once

#include <memory>

#include "engine/draw/renderer.h"
#include "overworld/ground/coat.h"

namespace mire {

class WorldMap;
struct Area;
struct Region;

/// Draws the land of a region with what is strewn on it and the shimmer of its water. The picture is worked out when
/// the region is first seen and kept for the rest of the run. It takes no per-frame step.
class Ground : public Renderer {
public:
    Ground(const WorldMap& map, const Region& region) : map_(map), region_(region) {}

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;

    const WorldMap& map_;
    const Region& region_;
    Coat::Batch batch_;
};

/// Draws the motes of an area. Each one's place is a function of the time, so those out of view cost nothing at all.
class Ambience : public Renderer {
public:
    explicit Ambience(const Area& area) : area_(area) {}

    Rect localBounds() const override;

private:
    void draw(Painter& painter) override;

    const Area& area_;
};

}  // namespace mire
