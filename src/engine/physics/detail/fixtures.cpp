/*
 * Mirrors a solid collider as Box2D fixtures. `sync` picks the host body, brings the outline into
 * its space and rebuilds only when the host, the need for mass or the outline differs from what
 * was last built. Moving with the host leaves the local outline alike, so the fixtures stay. Box2D
 * bars creating and destroying fixtures during its step, so this work belongs between steps.
 */
#include "engine/physics/detail/fixtures.h"

#include <utility>

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/solver_shapes.h"

namespace mire::detail {
namespace {

/// Less than the solver can tell, more than the rounding of a trip through world space.
constexpr float kShapeTolerance = 0.002f;

Shape inSpaceOf(const b2Body& body, Shape shape) {
    for (Vec2& point : shape.points) point = fromBox2d(body.GetLocalPoint(toBox2d(point)));
    return shape;
}

bool alike(const Shape& a, const Shape& b) {
    // The other side is the outline as built, so drift adds up: two shifts of 0.0015 make 0.003
    // and force a rebuild.
    return std::abs(a.radius - b.radius) < kShapeTolerance &&
           std::ranges::equal(a.points, b.points, [](Vec2 p, Vec2 q) { return distance(p, q) < kShapeTolerance; });
}

}  // namespace

ColliderState& Fixtures::ownerOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderState*>(fixture.GetUserData().pointer);
}

void Fixtures::sync() {
    // `chooseHost` dereferences the solver's body, so a body out of the world must end here.
    if (!owner_.isSolid() || (owner_.body && !BodyState::of(*owner_.body).solverBody())) return clear();
    b2Body& host = chooseHost();
    Shape local = inSpaceOf(host, owner_.shape());
    const bool withMass = host.GetType() == b2_dynamicBody;
    if (&host == host_ && withMass == builtWithMass_ && alike(local, built_)) return;
    destroyPieces();
    builtWithMass_ = withMass;
    build(host, std::move(local));
}

b2Body& Fixtures::chooseHost() {
    if (owner_.body) {
        if (ownBody_) clear();
        return *BodyState::of(*owner_.body).solverBody();
    }
    if (!ownBody_) ownBody_ = Simulation::get().createStaticBody();
    const Object& object = owner_.collider.object();
    // Set before the outline is converted, so a collider that was only moved or turned gives the
    // same local points.
    ownBody_->SetTransform(toBox2d(object.position().xy()), object.angle() * kDegToRad);
    return *ownBody_;
}

void Fixtures::build(b2Body& host, Shape local) {
    host_ = &host;
    built_ = std::move(local);
    forEachSolverShape(built_, builtWithMass_, [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner_);
        pieces_.push_back(host.CreateFixture(&definition));
    });
    BodyState::shapesChanged(host);
    // A body tells of its end through its fixtures, so with none there must be no pointer to it.
    if (pieces_.empty() && host_ != ownBody_) host_ = nullptr;
}

void Fixtures::destroyPieces() {
    if (!host_) return;
    for (b2Fixture* piece : pieces_) host_->DestroyFixture(piece);
    BodyState::shapesChanged(*host_);
    forget();
}

void Fixtures::clear() {
    // The pieces go first: destroying the static body would free them and leave `pieces_`
    // dangling.
    destroyPieces();
    if (b2Body* body = std::exchange(ownBody_, nullptr)) body->GetWorld()->DestroyBody(body);
}

void Fixtures::forget() {
    // Touches no fixture, since the body frees its own.
    pieces_.clear();
    host_ = nullptr;
}

}  // namespace mire::detail
