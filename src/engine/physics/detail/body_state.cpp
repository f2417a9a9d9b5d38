/*
 * Carries a rigid body's fields into its Box2D body before a step and the outcome back afterwards.
 * pushPose comes first, as it records the starting pose from which pushMotion works out target
 * speeds and pull measures the way travelled. Then pushMotion sets mass, held axes and speeds, and
 * pull writes back the result and clears the forces and targets, which last for one step. Angles
 * are degrees on the owner's side and radians in Box2D.
 */
#include "engine/physics/detail/body_state.h"

#include <utility>

#include "engine/log.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"
#include "engine/time.h"

namespace mire::detail {
namespace {

constexpr float kMinMass = 1e-4f;
/// A pose that differs by less has only been rounded on its way through the object's transform.
constexpr float kPoseTolerance = 1e-5f;

b2BodyType solverType(BodyType type) {
    return type == BodyType::dynamic ? b2_dynamicBody : type == BodyType::kinematic ? b2_kinematicBody : b2_staticBody;
}

/// The mass data of `mass` spread evenly over the body's fixtures.
b2MassData spread(float mass, const b2Body& body) {
    // At density 1 a piece's mass is its area, and its inertia is taken about the body's origin.
    // Two unit squares centred at x = 0 and x = 2 give area 2, centre (1, 0) and inertia 4.33; a
    // mass of 3 then gets 3 * 4.33 / 2 = 6.5.
    float area = 0, inertia = 0;
    b2Vec2 moment{0, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.mass * piece.center;
        inertia += piece.I;
    }
    // Edges have no area. Such a body gets its mass at the origin and an inertia equal to it,
    // which avoids a division by zero.
    if (area <= 0) return {mass, {0, 0}, mass};
    const b2Vec2 centre = (1 / area) * moment;
    // Box2D takes the centre's share off again, and asserts that rounding has left something.
    constexpr float kMargin = 1.0001f;
    return {mass, centre, mass * std::max(inertia / area, centre.LengthSquared() * kMargin)};
}

}  // namespace

void BodyState::shapesChanged(b2Body& body) {
    // The spread depends on the fixtures, so clearing the remembered mass makes the next pushMass
    // work it out again. A body with a null user pointer has no state to tell.
    if (auto* state = reinterpret_cast<BodyState*>(body.GetUserData().pointer)) state->pushedMass_.reset();
}

void BodyState::enterWorld() {
    Simulation& simulation = Simulation::get();
    body_ = simulation.createStaticBody();
    body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    simulation.bodies.push_back(this);
    invalidateColliders();
}

void BodyState::leaveWorld() {
    b2World& world = *body_->GetWorld();
    world.DestroyBody(std::exchange(body_, nullptr));
    if (rail_) world.DestroyBody(std::exchange(rail_, nullptr));
    // With the rail gone, this makes holdFrozenAxes build a new one if the body enters a world
    // again with an axis frozen.
    railFreedom_ = {1, 1};
    std::erase(Simulation::get().bodies, this);
    invalidateColliders();
}

void BodyState::invalidateColliders() const {
    for (const Ref<Collider>& collider : object().findAllInChildren<Collider>()) {
        ColliderState::of(*collider).invalidateBody();
    }
}

void BodyState::mendValues() {
    const auto mend = [this](auto& value, auto fallback, const char* what) {
        if (isSane(value)) return;
        Log::error("The body of \"{}\" was given a {} that is not finite", object().name, what);
        value = fallback;
    };
    mend(owner_.velocity, Vec2{}, "velocity");
    mend(owner_.angularVelocity, 0.f, "spin");
    mend(owner_.mass, 1.f, "mass");
    mend(owner_.gravityScale, 1.f, "gravity scale");
    mend(owner_.drag, 0.f, "drag");
    mend(owner_.angularDrag, 0.f, "drag");
    mend(force, Vec2{}, "force");
    mend(torque, 0.f, "torque");
    // A bad target falls back to the present pose, so the body stays where it is for that step.
    if (targetPosition) mend(*targetPosition, owner_.position(), "target");
    if (targetRotation) mend(*targetRotation, owner_.rotation(), "target");
}

// The solver limits how far a body may go in one step, and does not move a static one.
void BodyState::jumpToFarTargets() {
    const bool fixed = owner_.type == BodyType::fixed;
    if (targetPosition && (fixed || distance(*targetPosition, owner_.position()) > b2_maxTranslation)) {
        // The target stays set, but pushPose then starts the step from it, so pushMotion finds no
        // distance left to cover.
        owner_.setPosition(*targetPosition);
    }
    if (targetRotation && (fixed || std::abs(*targetRotation - owner_.rotation()) * kDegToRad > b2_maxRotation)) {
        owner_.setRotation(*targetRotation);
    }
}

void BodyState::pushPose() {
    mendValues();
    jumpToFarTargets();
    rotation = owner_.rotation();
    const Vec2 position = owner_.position();
    const float angle = rotation * kDegToRad;
    const bool displaced = distance(position, fromBox2d(body_->GetPosition())) > kPoseTolerance ||
                           std::abs(angle - body_->GetAngle()) > kPoseTolerance;
    // Smaller differences are left alone, so rounding in the object's transform does not disturb
    // the solver's own pose.
    if (displaced && isSane(position)) body_->SetTransform(toBox2d(position), angle);
    // Read from the Box2D body rather than the owner, so that pull measures just what the solver
    // added.
    stepStart_ = fromBox2d(body_->GetPosition());
    stepStartAngle_ = body_->GetAngle();

    if (body_->GetType() == solverType(owner_.type)) return;
    body_->SetType(solverType(owner_.type));
    // Box2D resets the mass when the type changes, and ignores mass data on a body that is not
    // dynamic, so it has to be pushed again.
    pushedMass_.reset();
    invalidateColliders();
}

void BodyState::pushMass() {
    // An empty pushedMass_ equals no number, so a reset always gets past this check.
    if (pushedMass_ == owner_.mass && body_->IsFixedRotation() == owner_.freezeRotation) return;
    pushedMass_ = owner_.mass;
    // Must come before SetMassData: a change of this flag makes Box2D recompute the mass from the
    // fixtures, which would overwrite ours.
    body_->SetFixedRotation(owner_.freezeRotation);
    const b2MassData data = spread(std::max(owner_.mass, kMinMass), *body_);
    body_->SetMassData(&data);
}

// A wheel joint without a spring holds one axis and leaves the other, and the spin, free. Unlike a position that is put
// back after the step, it also stops whatever pushes the body.
void BodyState::holdFrozenAxes() {
    const Vec2 freedom = owner_.type == BodyType::dynamic ? unfrozen({1, 1}) : Vec2{1, 1};
    // The rail follows the body before each step, so the held line runs through its present
    // position and a body moved by its transform is not dragged back.
    if (rail_) rail_->SetTransform(body_->GetPosition(), 0);
    if (std::exchange(railFreedom_, freedom) == freedom) return;

    b2World& world = *body_->GetWorld();
    // Destroying the rail also destroys the joints attached to it.
    if (rail_) world.DestroyBody(rail_);
    rail_ = Simulation::get().createStaticBody();
    rail_->SetTransform(body_->GetPosition(), 0);
    const auto slideAlong = [&](b2Vec2 axis) {
        b2WheelJointDef definition;
        definition.Initialize(rail_, body_, body_->GetPosition(), axis);
        world.CreateJoint(&definition);
    };
    // Freezing x leaves a line along y to slide on. With both axes frozen the two joints together
    // hold the body in place.
    if (freedom.x == 0) slideAlong({0, 1});
    if (freedom.y == 0) slideAlong({1, 0});
}

void BodyState::pushMotion() {
    // Comes before the speeds are set, because changing the mass data or the rotation flag can
    // alter the velocities in Box2D.
    pushMass();
    holdFrozenAxes();
    body_->SetBullet(owner_.continuous);

    // The speed that covers the whole distance in one step: 0.1 units in a step of 0.02 s would
    // need 5 units per second. Gravity, damping and force are left out below, since they would
    // bend that path.
    const Vec2 velocity = targetPosition ? (*targetPosition - stepStart_) / Time::kFixedDeltaTime : owner_.velocity;
    body_->SetLinearVelocity(toBox2d(unfrozen(velocity)));
    body_->SetGravityScale(targetPosition ? 0 : owner_.gravityScale);
    body_->SetLinearDamping(targetPosition ? 0 : std::max(owner_.drag, 0.f));
    if (!targetPosition) body_->ApplyForceToCenter(toBox2d(force), true);

    const float spin = targetRotation ? (*targetRotation - rotation) / Time::kFixedDeltaTime : owner_.angularVelocity;
    // With rotation frozen, only a target may turn the body.
    body_->SetAngularVelocity(owner_.freezeRotation && !targetRotation ? 0 : spin * kDegToRad);
    body_->SetAngularDamping(targetRotation ? 0 : std::max(owner_.angularDrag, 0.f));
    if (!targetRotation) body_->ApplyTorque(torque, true);
}

// A dynamic body goes where the solver says, whatever the bodies above it did in the same step. A kinematic one rides
// on them, and adds its own way.
void BodyState::pull() {
    if (owner_.type != BodyType::fixed) {
        const bool dynamic = owner_.type == BodyType::dynamic;
        const Vec2 way = unfrozen(fromBox2d(body_->GetPosition()) - stepStart_);
        const float turn = (body_->GetAngle() - stepStartAngle_) * kRadToDeg;
        // If a body starts at x = 3, its own way is 0.1 and its parent has carried it to 3.5, a
        // dynamic one ends at 3.1 and a kinematic one at 3.6.
        if (dynamic || way != Vec2{}) owner_.setPosition((dynamic ? stepStart_ : owner_.position()) + way);
        if (dynamic || turn != 0) owner_.setRotation((dynamic ? rotation : owner_.rotation()) + turn);
        // A speed derived from a target is not written back, so the owner's own velocity outlasts
        // the move.
        if (!targetPosition) owner_.velocity = unfrozen(fromBox2d(body_->GetLinearVelocity()));
        if (!targetRotation && (dynamic || owner_.freezeRotation)) {
            owner_.angularVelocity = body_->GetAngularVelocity() * kRadToDeg;
        }
    }
    force = {};
    torque = 0;
    targetPosition.reset();
    targetRotation.reset();
}

}  // namespace mire::detail
