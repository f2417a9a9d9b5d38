#pragma once

#include <optional>
#include <vector>

namespace mire {

/// One obstacle of the runner's course. It stands on the floor, or hangs from the ceiling.
struct CoursePiece {
    enum class Kind { log, thorns };

    Kind kind = Kind::log;
    /// Its middle.
    float x = 0;
    bool onCeiling = false;
    /// How far it reaches out from its side.
    float height = 0;
    /// A coin waits on the clear side of it.
    bool coin = false;

    float nearEdge() const;
    float farEdge() const;
};

/// The course, the same at every visit: it starts gently, its obstacles come closer and reach further as it goes on,
/// and it ends at a finish line further off than a good run goes. However far it is, a duck that turns over as soon as
/// it has passed an obstacle always clears the next one, at the top speed.
namespace ForestPowerCourse {

inline constexpr float kFloorY = -3.4f, kCeilingY = 3.1f;
inline constexpr float kDuckRadius = 0.5f;
/// Of the duck's gravity; the camera lags a tenth of it behind the duck's speed.
inline constexpr float kGravityScale = 5;
inline constexpr float kLogWidth = 1.1f, kThornsWidth = 1.2f, kThornsHeight = 2.3f;
inline constexpr float kFinishX = 2300;
/// The most that the duck ever runs, in units a second.
inline constexpr float kTopSpeed = 20;

std::vector<CoursePiece> lay();

/// The first piece that a duck at `x` has not yet wholly passed; none beyond the last.
const CoursePiece* nextPiece(const std::vector<CoursePiece>& course, float x);

}  // namespace ForestPowerCourse
}  // namespace mire
