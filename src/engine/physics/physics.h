#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace mire {

/// A set of physics layers; all 32 unless told otherwise.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask only(std::same_as<int> auto... layers) { return {(0u | ... | (1u << layers))}; }
    static constexpr LayerMask except(std::same_as<int> auto... layers) { return {~only(layers...).bits}; }
    constexpr bool contains(int layer) const { return bits >> layer & 1; }
};

/// Where a cast met a collider; false if it met none.
struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point;
    /// Out of the surface. A cast that starts inside the collider hits it at a distance of 0, with a normal that points
    /// back along the cast.
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Object& object() const { return collider->object(); }
};

/// The physical world. Its casts and tests see every collider but click areas, triggers too, as it lies at the moment
/// of the call and at any time scale.
namespace Physics {

inline constexpr Vec2 kDefaultGravity{0, -9.807f};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

inline Vec2 gravity = kDefaultGravity;

/// The nearest hit. `direction` may have any length.
RaycastHit raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited, LayerMask layers = {});
/// One hit for each collider on the way, nearest first.
std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited, LayerMask layers = {});
RaycastHit linecast(Vec2 from, Vec2 to, LayerMask layers = {});

/// The frontmost collider there, or all of them from front to back.
Ref<Collider> overlapPoint(Vec2 point, LayerMask layers = {});
std::vector<Ref<Collider>> overlapPointAll(Vec2 point, LayerMask layers = {});
Ref<Collider> overlapCircle(Vec2 centre, float radius, LayerMask layers = {});
std::vector<Ref<Collider>> overlapCircleAll(Vec2 centre, float radius, LayerMask layers = {});

// Every scene begins with nameless layers that all meet one another. What is ignored neither collides nor triggers.

void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
/// Makes `layer` meet these layers and no others.
void setLayerCollisions(int layer, LayerMask meets);
void nameLayer(int layer, std::string name);
/// The layer of that name; throws if the scene has named none so.
int layerNamed(std::string_view name);

/// Lasts as long as the two colliders do.
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace Physics
}  // namespace mire
