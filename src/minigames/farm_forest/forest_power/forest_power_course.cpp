#include "minigames/farm_forest/forest_power/forest_power_course.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/random.h"

namespace mire {

float CoursePiece::nearEdge() const {
    return x - (kind == Kind::log ? ForestPowerCourse::kLogWidth : ForestPowerCourse::kThornsWidth) / 2;
}

float CoursePiece::farEdge() const { return 2 * x - nearEdge(); }

namespace ForestPowerCourse {
namespace {

/// The layout is drawn from its own stream, so that it never changes.
constexpr std::uint64_t kLayoutSeed = 7;
constexpr float kFirstX = 45;
/// The course is at its hardest from here on.
constexpr float kHardestX = 1500;
/// Seconds to spare in the turn between two obstacles on opposite sides: at the start, and at the hardest.
constexpr float kEasySpare = 1.0f, kHardSpare = 0.07f;
/// The turn never takes less than this share more than it must.
constexpr float kSafety = 1.15f;
/// The least room between two obstacles on one side.
constexpr float kLeastSameSideGap = 3;
/// From this far on, a third of the obstacles are thorns.
constexpr float kFirstThornsX = 280;
constexpr float kThornsChance = 0.3f, kCoinChance = 0.55f;

/// The speed that a run at the top of the band has reached at `x`: v dv = a dx.
float speedAt(float x) {
    constexpr float kTopOfBandSpeed = 12, kGainPerSecond = 0.1f;
    return std::min(kTopSpeed, std::sqrt(kTopOfBandSpeed * kTopOfBandSpeed + 2 * kGainPerSecond * x));
}

/// Seconds for a duck at rest on one side to move `distance` towards the other.
float turnSeconds(float distance) { return std::sqrt(2 * distance / (kGravityScale * -Physics::kDefaultGravity.y)); }

/// The room between two obstacles on opposite sides, the second reaching `height` out.
float gapBefore(float height, float x, float hardness) {
    const float body = 2 * kDuckRadius;
    const float turn = turnSeconds(height) * kSafety;
    const float least = body + kTopSpeed * turn;
    return std::max(least, body + speedAt(x) * (turn + lerp(kEasySpare, kHardSpare, hardness)));
}

}  // namespace

std::vector<CoursePiece> lay() {
    RandomStream random(kLayoutSeed);
    std::vector<CoursePiece> course;
    CoursePiece piece{.x = kFirstX, .height = 2};
    while (piece.x < kFinishX - 40) {
        course.push_back(piece);
        const float hardness = clamp01(piece.x / kHardestX);
        const float far = piece.farEdge();

        CoursePiece next;
        next.kind = piece.x > kFirstThornsX && random.chance(kThornsChance) ? CoursePiece::Kind::thorns
                                                                            : CoursePiece::Kind::log;
        next.height = next.kind == CoursePiece::Kind::thorns
                          ? kThornsHeight
                          : random.range(lerp(1.5f, 2.4f, hardness), lerp(2.4f, 3.7f, hardness));
        next.coin = random.chance(kCoinChance);
        const bool sameSide = random.chance(lerp(0.3f, 0.1f, hardness));
        next.onCeiling = sameSide ? piece.onCeiling : !piece.onCeiling;
        const float gap = sameSide ? kLeastSameSideGap + random.range(0, lerp(8, 2, hardness))
                                   : gapBefore(next.height, far, hardness);
        next.x = far + gap + (next.x - next.nearEdge());
        piece = next;
    }
    return course;
}

const CoursePiece* nextPiece(const std::vector<CoursePiece>& course, float x) {
    const auto found =
        std::ranges::find_if(course, [x](const CoursePiece& piece) { return piece.farEdge() > x - kDuckRadius; });
    return found == course.end() ? nullptr : &*found;
}

}  // namespace ForestPowerCourse
}  // namespace mire
