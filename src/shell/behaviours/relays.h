#pragma once

// Contacts that are passed on to another object as named messages (see `Behaviour::receive`).
#include <string>

#include "engine/behaviour.h"
#include "engine/physics/collider.h"

namespace mire {

/// Sends `functionName` whenever its collider meets a solid one.
class CollisionSender : public Behaviour {
public:
    Ref<Object> targetObject;
    std::string functionName;

    CollisionSender(Ref<Object> receiver, std::string message)
        : targetObject(receiver), functionName(std::move(message)) {}

    void onCollisionEnter(const Collision&) override { targetObject->sendMessage(functionName); }
};

/// Sends "Trigger" with every collider that enters its trigger, and that collider's object.
class TriggerSender : public Behaviour {
public:
    Ref<Object> target;

    explicit TriggerSender(Ref<Object> receiver) : target(receiver) {}

    void onTriggerEnter(Collider& other) override {
        target->sendMessage("Trigger", {.component = other, .object = other.object()});
    }
};

}  // namespace mire
