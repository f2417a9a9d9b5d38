#pragma once

#include <array>
#include <vector>

#include "engine/math.h"

namespace mire {

/// The pass that the glide goes through: a canyon between a snowy floor and an overhang of rock, with crags, icicles
/// and spiked boulders in it. It is the same at every visit. It starts wide and straight and grows narrower, steeper
/// and more crowded towards its end, but a tube of `kClearance` about `safeY` is always free of rock.
struct MountainSpeedCourse {
    /// Heights are sampled this far apart, from `kStart`.
    static constexpr float kStep = 0.5f;
    static constexpr float kStart = -16;
    /// Where nothing more is in the way; the finish line.
    static constexpr float kFinish = 2400;
    /// Beyond the finish the valley opens out this far, for the duck to glide on.
    static constexpr float kRunOut = 80;
    /// The least distance from the safe line to any rock.
    static constexpr float kClearance = 0.8f;

    struct Spike {
        /// The middle of its base, on the floor or the overhang.
        Vec2 base;
        float height;
        /// An icicle hangs from the overhang; a crag stands on the floor.
        bool hanging;

        /// Base left, base right, tip.
        std::array<Vec2, 3> corners() const;
    };
    struct Boulder {
        Vec2 centre;
        float radius;
    };

    /// Along x from `kStart`, every `kStep`.
    std::vector<float> safe, floor, ceiling;
    std::vector<Spike> spikes;
    std::vector<Boulder> boulders;
    std::vector<Vec2> coins;

    float end() const { return kFinish + kRunOut; }
    /// Sampled between the stored points.
    float safeY(float x) const { return sample(safe, x); }
    float floorY(float x) const { return sample(floor, x); }
    float ceilingY(float x) const { return sample(ceiling, x); }
    /// 0 at the start to 1 where the course is at its hardest.
    static float difficultyAt(float x);

private:
    static float sample(const std::vector<float>& heights, float x);
};

MountainSpeedCourse layMountainSpeedCourse();

/// The distance from a point to the nearest rock of the course, within `reach`; `reach` if there is none that near.
float distanceToRock(const MountainSpeedCourse& course, Vec2 point, float reach);

}  // namespace mire
