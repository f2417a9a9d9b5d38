#pragma once

namespace mire {

/// Defines the dojos, and the resources of the training frame.
void defineTraining();

}  // namespace mire
