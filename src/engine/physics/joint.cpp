/*
 * Each enabled joint has a link in the simulation's list, added on enabling and removed on
 * disabling.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/simulation.h"

namespace mire {

void Joint::onEnable() { detail::Simulation::get().joints.emplace_back(*this); }

void Joint::onDisable() {
    detail::Simulation::get().joints.remove_if([this](const detail::JointLink& link) { return link.serves(*this); });
}

}  // namespace mire
