#pragma once

namespace mire {

class Scene;

/// The scene "BehaviourShelf": the small behaviours that no scene of the game holds, each at work on a prop of its own.
void buildBehaviourShelf(Scene& scene);
/// The scene "OverworldPieces": the overworld's behaviours that its map does without, about a duck of its own.
void buildOverworldPieces(Scene& scene);

}  // namespace mire
