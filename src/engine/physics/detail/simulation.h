#pragma once

#include <array>
#include <list>
#include <map>
#include <string>

#include <box2d/box2d.h>

#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/joint_link.h"
#include "engine/physics/physics.h"

namespace mire::detail {

struct LayerTable {
    static constexpr int kCount = 32;

    std::array<LayerMask, kCount> meets;
    std::map<std::string, int, std::less<>> names;
};

/// The state of the physics module, and its step. Box2D only solves solid contacts and joints; casts and triggers are
/// answered from the index. No game code runs while Box2D is locked.
class Simulation final : b2ContactListener, b2DestructionListener {
public:
    static Simulation& get();
    Simulation();

    void step();

    /// The loaded scene's.
    LayerTable& layers();
    b2Body* createStaticBody();

private:
    b2World world_{{0, 0}};  // first, to outlive what points into it

public:
    ColliderIndex index;
    Contacts contacts;
    std::vector<BodyState*> bodies;
    std::list<JointLink> joints;

private:
    void push();
    void admitSceneryNear(b2Body& body);
    void pull();

    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void SayGoodbye(b2Joint* joint) override { JointLink::forget(*joint); }
    void SayGoodbye(b2Fixture* fixture) override { Fixtures::ownerOf(*fixture).fixtures.forget(); }

    b2Body* ground_;
    LayerTable layers_;
    int layersScene_ = -1;
};

}  // namespace mire::detail
