#include "engine/physics/detail/seams.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <box2d/box2d.h>

#include "engine/physics/detail/fixtures.h"

// A resting body sinks into the ground by the solver's slop, so the next piece's corner stands in its way by as much. A
// chain hides its own corners, but not those where it meets another collider. Such a corner lies in the plane of the
// contact that carries the body, faces another way, and is less deep. The last means that the deepest contact always
// holds, and that nothing can sink further than it already has.

namespace mire::detail {
namespace {

constexpr float kPlaneTolerance = 4 * b2_polygonRadius;
/// The cosine of about half a degree.
constexpr float kSameDirection = 0.99996f;

/// A contact as its dynamic body meets it.
struct Footing {
    b2WorldManifold manifold;
    int pointCount;
    b2Vec2 up;
    float depth;
    const ColliderState* ground;

    Footing(b2Contact& contact, const b2Body& body) : pointCount(contact.GetManifold()->pointCount) {
        contact.GetWorldManifold(&manifold);
        const bool isA = contact.GetFixtureA()->GetBody() == &body;
        up = isA ? -manifold.normal : manifold.normal;
        depth = -std::ranges::min(std::span(manifold.separations, pointCount));
        ground = &Fixtures::ownerOf(isA ? *contact.GetFixtureB() : *contact.GetFixtureA());
    }

    bool hides(const Footing& corner) const {
        const auto inPlane = [this](b2Vec2 point) {
            return std::abs(b2Dot(up, point - manifold.points[0])) < kPlaneTolerance;
        };
        return ground != corner.ground && depth > corner.depth && b2Dot(up, corner.up) < kSameDirection &&
               std::ranges::all_of(std::span(corner.manifold.points, corner.pointCount), inPlane);
    }
};

bool isDynamic(const b2Body* body) { return body->GetType() == b2_dynamicBody; }

}  // namespace

bool isSeam(b2Contact& contact) {
    b2Body *a = contact.GetFixtureA()->GetBody(), *b = contact.GetFixtureB()->GetBody();
    if (isDynamic(a) == isDynamic(b)) return false;
    b2Body& body = isDynamic(a) ? *a : *b;
    const Footing corner(contact, body);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (isDynamic(edge->other) || !edge->contact->IsTouching() || !edge->contact->IsEnabled()) continue;
        if (Footing(*edge->contact, body).hides(corner)) return true;
    }
    return false;
}

}  // namespace mire::detail
