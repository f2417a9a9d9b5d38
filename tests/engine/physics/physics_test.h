/*
 * Supplies the recorder, ready-made bodies and tolerant position matcher that the physics tests
 * share. Collision and trigger callbacks feed the same event list and stay counter, told apart by
 * their words: "hit" and "part" for solid contacts, "enter" and "exit" for triggers.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace mire {

/// Writes down the contacts that begin and end on its object, and counts the steps between.
class ContactRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    int stays = 0;
    // Both hold the values of the latest collision; triggers leave them alone.
    Vec2 normal, relativeVelocity;
    // Does nothing by default, so the callbacks can call it without a check.
    std::function<void(Object& other)> onEnter = [](Object&) {};

    void onCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.object.name);
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
        // Runs last, so the event is on record even if the handler destroys either object.
        onEnter(collision.object);
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& collision) override { events.push_back("part " + collision.object.name); }
    void onTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.object().name);
        onEnter(other.object());
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name); }
};

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at y = 0.
    static Object& addFloor() { return scene().add("floor", {0, -0.5f}).with<BoxCollider>(Vec2{100, 1}); }
    /// Its radius is 0.5.
    static Rigidbody& addBall(Vec3 position, const BodyOptions& options = {}) {
        return scene().add("ball", position).with<CircleCollider>().attach<Rigidbody>(options);
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The bound is inclusive and applies to the distance, not to each axis.
    return distance(arg, expected) <= tolerance;
}

inline auto isAt(float x, float y, float tolerance = 0.03f) { return IsNear(Vec2{x, y}, tolerance); }

}  // namespace mire
