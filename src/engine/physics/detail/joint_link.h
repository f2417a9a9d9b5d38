#pragma once

#include "engine/physics/joint.h"

class b2Body;
class b2Joint;

namespace mire::detail {

/// A live `Joint`'s counterpart in the solver, which exists while both of its bodies do.
class JointLink {
public:
    explicit JointLink(Joint& owner) : owner_(owner) {}
    ~JointLink();
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    bool serves(const Joint& joint) const { return &joint == &owner_; }
    /// Before a step, once the bodies have their place and mass. `ground` stands for the world.
    void push(b2Body& ground);
    /// Box2D is about to destroy `joint` along with one of its bodies.
    static void forget(b2Joint& joint);

private:
    void create(b2Body& connected, b2Body& own);

    Joint& owner_;
    b2Joint* joint_ = nullptr;
};

}  // namespace mire::detail
