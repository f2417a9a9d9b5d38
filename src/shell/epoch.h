#pragma once

#include <cstdint>

/// Stamps of whole seconds since 1970-01-01 UTC. They wrap round in 2038, and the distance between two stays right
/// across the wrap.
namespace mire::Epoch {

std::int32_t Current();
/// How far apart two stamps are, whichever is the later.
std::int32_t SecondsElapsed(std::int32_t t1, std::int32_t t2 = Current());

}  // namespace mire::Epoch
