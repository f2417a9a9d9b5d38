#pragma once

namespace mire {

class Scene;

/// The scene "GrandDojo", in the City: every world's games, replayed for a score.
void buildGrandDojo(Scene& scene);

}  // namespace mire
