#pragma once

namespace mire {

class Scene;

/// The scene "BehaviourShelf": the small behaviours that no scene of the game holds, each at work on a prop of its own.
void buildBehaviourShelf(Scene& scene);

}  // namespace mire
