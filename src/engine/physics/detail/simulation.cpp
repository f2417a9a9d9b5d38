#include "engine/physics/detail/simulation.h"

#include <utility>

#include "engine/log.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/frame_steps.h"
#include "engine/physics/detail/seams.h"
#include "engine/physics/surface_effector.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace mire::detail {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;

std::optional<Simulation> simulation;

int depthOf(const Object& object) { return object.parent() ? 1 + depthOf(*object.parent()) : 0; }

void applyMaterials(b2Contact& contact, PhysicsMaterial a, PhysicsMaterial b) {
    const auto sound = [](float value) { return isSane(value) && value > 0 ? value : 0; };
    contact.SetFriction(b2MixFriction(sound(a.friction), sound(b.friction)));
    contact.SetRestitution(b2MixRestitution(sound(a.bounciness), sound(b.bounciness)));
}

/// Lets `surface`, if it is a belt, draw `rider` along; `outward` is its normal. Returns the belt's speed.
float convey(const Collider& surface, Vec2 outward, b2Body& rider, float share) {
    const Ref<SurfaceEffector> belt = surface.object().find<SurfaceEffector>();
    if (!belt || !belt->isLive() || !isSane(belt->speed) || !isSane(belt->grip)) return 0;
    if (rider.GetType() == b2_dynamicBody) {
        const Vec2 forwards{outward.y, -outward.x}, velocity = fromBox2d(rider.GetLinearVelocity());
        const float gain = (belt->speed - dot(velocity, forwards)) * clamp01(belt->grip) * share;
        rider.SetLinearVelocity(toBox2d(velocity + forwards * gain));
    }
    return belt->speed;
}

}  // namespace

void resetPhysics() {
    simulation.emplace();
    Physics::gravity = Physics::kDefaultGravity;
}

void stepPhysics() { simulation->step(); }

Simulation& Simulation::get() { return *simulation; }

// Scenes have few dynamic bodies. Awake, they notice a change of gravity or a floor taken away, and every touching
// contact passes through `PreSolve` in every step.
Simulation::Simulation() : ground_(createStaticBody()) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
    world_.SetDestructionListener(this);
}

LayerTable& Simulation::layers() {
    if (std::exchange(layersScene_, Scenes::loadCount()) != Scenes::loadCount()) layers_ = {};
    return layers_;
}

b2Body* Simulation::createStaticBody() {
    const b2BodyDef definition;
    return world_.CreateBody(&definition);
}

void Simulation::step() {
    push();
    contacts.beginStep();
    world_.Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
    pull();
    contacts.findTriggers(index);
    index.clearChanges();
    contacts.deliver();
}

void Simulation::push() {
    if (!isSane(Physics::gravity)) {
        Log::error("The gravity is not finite");
        Physics::gravity = Physics::kDefaultGravity;
    }
    world_.SetGravity(toBox2d(Physics::gravity));

    for (BodyState* body : bodies) body->pushPose();
    index.forEachChanged([](ColliderState& state) {
        if (state.body || state.fixtures.inSolver()) state.fixtures.sync();
    });
    for (BodyState* body : bodies) {
        body->pushMotion();
        admitSceneryNear(*body->solverBody());
    }
    for (JointLink& joint : joints) joint.push(*ground_);
}

// Box2D walks all of its bodies in every step, so it is not shown a collider without a body until a dynamic one could
// reach it.
void Simulation::admitSceneryNear(b2Body& body) {
    if (body.GetType() != b2_dynamicBody) return;
    const ColliderState* previous = nullptr;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ColliderState& owner = Fixtures::ownerOf(*fixture);
        if (std::exchange(previous, &owner) == &owner) continue;
        index.forEachIn(owner.shape().bounds.grown(b2_maxTranslation), [](ColliderState& near) {
            if (!near.body && near.isSolid() && !near.fixtures.inSolver()) near.fixtures.sync();
        });
    }
}

void Simulation::pull() {
    std::vector<std::pair<int, BodyState*>> byDepth;
    byDepth.reserve(bodies.size());
    for (BodyState* body : bodies) byDepth.emplace_back(depthOf(body->object()), body);
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, BodyState*>::first);
    for (const auto& [depth, body] : byDepth) body->pull();
}

// Layers and materials are read here, at every touch, so a change to either needs no bookkeeping.
void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    ColliderState &a = Fixtures::ownerOf(*contact->GetFixtureA()), &b = Fixtures::ownerOf(*contact->GetFixtureB());
    if (!Contacts::mayMeet(a, b)) return contact->SetEnabled(false);
    applyMaterials(*contact, a.material(), b.material());

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Body &bodyA = *contact->GetFixtureA()->GetBody(), &bodyB = *contact->GetFixtureB()->GetBody();
    const Vec2 towardsB = fromBox2d(manifold.normal);
    const Vec2 relativeVelocity = fromBox2d(bodyB.GetLinearVelocity() - bodyA.GetLinearVelocity());
    const bool first =
        contacts.reportSolid(a.collider, b.collider, {fromBox2d(manifold.points[0]), -towardsB, relativeVelocity});

    const float share = first ? 1 : 0;  // a belt pulls once a step, however many pieces touch it
    contact->SetTangentSpeed(convey(a.collider, towardsB, bodyB, share) + convey(b.collider, -towardsB, bodyA, share));
    if (isSeam(*contact)) contact->SetEnabled(false);
}

}  // namespace mire::detail
