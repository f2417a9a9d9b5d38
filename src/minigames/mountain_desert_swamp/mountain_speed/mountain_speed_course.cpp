#include "minigames/mountain_desert_swamp/mountain_speed/mountain_speed_course.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"

namespace mire {
namespace {

/// The same pass at every visit.
constexpr std::uint64_t kCourseSeed = 0x5eedc0de;
/// The first stretch is straight, then the course grows harder until this far along.
constexpr float kGentleUntil = 30, kHardestFrom = 1600;

// The safe line bends through knots, spaced and spread wider as the course grows harder, and kept within `kHighest`.
constexpr float kEasySpacing = 26, kHardSpacing = 12;
constexpr float kEasyRise = 2.4f, kHardRise = 6;
constexpr float kEasyHighest = 2.5f, kHardHighest = 5;

/// Half the canyon's height about the safe line, and the share by which it breathes in and out.
constexpr float kEasyHalfGap = 3.3f, kHardHalfGap = 1.45f, kGapBreath = 0.15f;
/// How far the floor and the overhang sink back from it, at most, in hollows.
constexpr float kHollowDepth = 0.9f;

/// Units between crags or icicles, and how close their tips come to the safe line.
constexpr float kEasySpikeGap = 8, kHardSpikeGap = 2.2f;
constexpr float kEasySpikeMargin = 1.9f, kHardSpikeMargin = MountainSpeedCourse::kClearance + 0.05f;
constexpr float kShortestSpike = 0.5f, kSpikeWidthPerHeight = 0.55f, kWidestSpike = 1.5f;

/// Boulders begin a little way in.
constexpr float kFirstBoulder = 160, kEasyBoulderGap = 40, kHardBoulderGap = 5;
constexpr float kSmallestBoulder = 0.45f, kLargestBoulder = 1.05f;

constexpr float kCoinGroupGap = 55, kCoinSpacing = 1.3f;
constexpr int kCoinsInGroup = 3;

/// Tries to shrink an obstacle into the clear before it is left out.
constexpr int kShrinkTries = 6;
constexpr float kShrinkFactor = 0.8f;

float smoothBetween(float from, float to, float t) { return from + (to - from) * (1 - std::cos(kPi * t)) / 2; }

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    const float along = dot(side, side) == 0 ? 0 : clamp01(dot(point - from, side) / dot(side, side));
    return distance(point, from + side * along);
}

float distanceToSpike(const MountainSpeedCourse::Spike& spike, Vec2 point) {
    const auto [a, b, c] = spike.corners();
    const float d1 = cross(b - a, point - a), d2 = cross(c - b, point - b), d3 = cross(a - c, point - c);
    const bool inside = (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
    if (inside) return 0;
    return std::min({distanceToSegment(point, a, b), distanceToSegment(point, b, c), distanceToSegment(point, c, a)});
}

/// The least distance from the safe line, near `x`, to something of that reach about a point.
template <class Distance>
float clearanceNear(const MountainSpeedCourse& course, float x, float reach, Distance distanceFrom) {
    float least = INFINITY;
    for (float along = x - reach; along <= x + reach; along += MountainSpeedCourse::kStep / 2) {
        least = std::min(least, distanceFrom(Vec2{along, course.safeY(along)}));
    }
    return least;
}

void laySafeLine(MountainSpeedCourse& course, RandomStream& random) {
    // Straight at first, then the two hand-set bends that a duck left to itself meets.
    std::vector<Vec2> knots{{MountainSpeedCourse::kStart, 0}, {12, 0}, {40, 2}, {70, -1.8f}};
    while (knots.back().x < course.end()) {
        const float d = MountainSpeedCourse::difficultyAt(knots.back().x);
        const float highest = lerp(kEasyHighest, kHardHighest, d), rise = lerp(kEasyRise, kHardRise, d);
        const float y = clamp(knots.back().y + random.range(-rise, rise), -highest, highest);
        const bool runOut = knots.back().x >= MountainSpeedCourse::kFinish;
        knots.push_back({knots.back().x + lerp(kEasySpacing, kHardSpacing, d) * random.range(0.85f, 1.15f),
                         runOut ? knots.back().y : y});
    }
    std::size_t knot = 0;
    for (float x = MountainSpeedCourse::kStart; x <= course.end() + MountainSpeedCourse::kStep; x += course.kStep) {
        while (knots[knot + 1].x < x) ++knot;
        const Vec2 from = knots[knot], to = knots[knot + 1];
        course.safe.push_back(smoothBetween(from.y, to.y, inverseLerp(from.x, to.x, x)));
    }
}

void layWalls(MountainSpeedCourse& course) {
    for (std::size_t i = 0; i < course.safe.size(); ++i) {
        const float x = MountainSpeedCourse::kStart + static_cast<float>(i) * MountainSpeedCourse::kStep;
        const float d = x > MountainSpeedCourse::kFinish ? 0 : MountainSpeedCourse::difficultyAt(x);
        const float halfGap = lerp(kEasyHalfGap, kHardHalfGap, d) * (1 + kGapBreath * std::sin(x / 7));
        course.floor.push_back(course.safe[i] - halfGap - kHollowDepth * perlinNoise(x * 0.17f, 0.5f));
        course.ceiling.push_back(course.safe[i] + halfGap + kHollowDepth * perlinNoise(x * 0.13f, 7.5f));
    }
}

/// Shrinks `shrink` until the safe line is clear of what `distanceFrom` measures; false if it never is.
template <class Shrink, class Distance>
bool fitInto(const MountainSpeedCourse& course, float x, float reach, Shrink shrink, Distance distanceFrom) {
    for (int tries = 0; tries < kShrinkTries; ++tries) {
        // A little to spare, since the line is sampled.
        if (clearanceNear(course, x, reach, distanceFrom) >= MountainSpeedCourse::kClearance + 0.03f) return true;
        shrink();
    }
    return false;
}

void laySpikes(MountainSpeedCourse& course, RandomStream& random) {
    // The two hand-set bends each have a crag in the straight way.
    std::vector<std::pair<float, bool>> places{{40, false}, {70, true}};
    for (float x = 90; x < MountainSpeedCourse::kFinish;) {
        places.emplace_back(x, random.chance(0.5f));
        x += lerp(kEasySpikeGap, kHardSpikeGap, MountainSpeedCourse::difficultyAt(x)) * random.range(0.7f, 1.3f);
    }
    for (const auto& [x, hanging] : places) {
        const float d = MountainSpeedCourse::difficultyAt(x);
        const float margin = lerp(kEasySpikeMargin, kHardSpikeMargin, d) * random.range(1, 1.4f);
        const float wall = hanging ? course.ceilingY(x) : course.floorY(x);
        const float tip = course.safeY(x) + (hanging ? margin : -margin);
        MountainSpeedCourse::Spike spike{{x, wall}, std::abs(tip - wall), hanging};
        if (spike.height < kShortestSpike) continue;
        const bool fits = fitInto(
            course, x, 3, [&] { spike.height *= kShrinkFactor; },
            [&](Vec2 point) { return distanceToSpike(spike, point); });
        if (fits && spike.height >= kShortestSpike) course.spikes.push_back(spike);
    }
}

void layBoulders(MountainSpeedCourse& course, RandomStream& random) {
    for (float x = kFirstBoulder; x < MountainSpeedCourse::kFinish;) {
        const float d = MountainSpeedCourse::difficultyAt(x);
        MountainSpeedCourse::Boulder boulder{{x, 0}, random.range(kSmallestBoulder, kLargestBoulder)};
        const float side = random.chance(0.5f) ? 1 : -1;
        boulder.centre.y =
            course.safeY(x) + side * (boulder.radius + MountainSpeedCourse::kClearance + random.range(0.1f, 0.8f));
        const bool fits = fitInto(
            course, x, 3, [&] { boulder.radius *= kShrinkFactor; },
            [&](Vec2 point) { return distance(point, boulder.centre) - boulder.radius; });
        if (fits && boulder.radius >= kSmallestBoulder * kShrinkFactor) course.boulders.push_back(boulder);
        x += lerp(kEasyBoulderGap, kHardBoulderGap, d) * random.range(0.7f, 1.3f);
    }
}

void layCoins(MountainSpeedCourse& course, RandomStream& random) {
    // A row before the start, which is always kept.
    for (int i = 0; i < kCoinsInGroup; ++i) course.coins.push_back({-4.5f + static_cast<float>(i) * kCoinSpacing, 0});
    for (float x = 20; x < MountainSpeedCourse::kFinish; x += kCoinGroupGap * random.range(0.8f, 1.2f)) {
        const float offset = random.range(-0.5f, 0.5f);
        for (int i = 0; i < kCoinsInGroup; ++i) {
            const float along = x + static_cast<float>(i) * kCoinSpacing;
            course.coins.push_back({along, course.safeY(along) + offset});
        }
    }
}

}  // namespace

std::array<Vec2, 3> MountainSpeedCourse::Spike::corners() const {
    const float halfWidth = std::min(kWidestSpike, height * kSpikeWidthPerHeight) / 2;
    const float up = hanging ? -1 : 1;
    return {base - Vec2{halfWidth, 0}, base + Vec2{halfWidth, 0}, base + Vec2{0, up * height}};
}

float MountainSpeedCourse::difficultyAt(float x) { return inverseLerp(kGentleUntil, kHardestFrom, x); }

float MountainSpeedCourse::sample(const std::vector<float>& heights, float x) {
    const float place = clamp((x - kStart) / kStep, 0, static_cast<float>(heights.size() - 1));
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, heights.size() - 1);
    return heights[below] + (heights[above] - heights[below]) * (place - static_cast<float>(below));
}

MountainSpeedCourse layMountainSpeedCourse() {
    MountainSpeedCourse course;
    RandomStream random(kCourseSeed);
    laySafeLine(course, random);
    layWalls(course);
    laySpikes(course, random);
    layBoulders(course, random);
    layCoins(course, random);
    return course;
}

float distanceToRock(const MountainSpeedCourse& course, Vec2 point, float reach) {
    float least = reach;
    const auto wallDistance = [&](const std::vector<float>& heights) {
        const float first = std::max(0.f, (point.x - reach - MountainSpeedCourse::kStart) / MountainSpeedCourse::kStep);
        const float last = std::min(static_cast<float>(heights.size() - 1),
                                    (point.x + reach - MountainSpeedCourse::kStart) / MountainSpeedCourse::kStep);
        for (auto i = static_cast<std::size_t>(first); i < static_cast<std::size_t>(last); ++i) {
            const float x = MountainSpeedCourse::kStart + static_cast<float>(i) * MountainSpeedCourse::kStep;
            least = std::min(least, distanceToSegment(point, {x, heights[i]}, {x + course.kStep, heights[i + 1]}));
        }
    };
    wallDistance(course.floor);
    wallDistance(course.ceiling);
    if (point.y < course.floorY(point.x) || point.y > course.ceilingY(point.x)) least = 0;
    for (const MountainSpeedCourse::Spike& spike : course.spikes) {
        if (std::abs(spike.base.x - point.x) < reach + kWidestSpike) {
            least = std::min(least, distanceToSpike(spike, point));
        }
    }
    for (const MountainSpeedCourse::Boulder& boulder : course.boulders) {
        if (std::abs(boulder.centre.x - point.x) < reach + boulder.radius) {
            least = std::min(least, std::max(0.f, distance(point, boulder.centre) - boulder.radius));
        }
    }
    return least;
}

}  // namespace mire
