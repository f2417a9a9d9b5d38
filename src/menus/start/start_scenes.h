#pragma once

namespace mire {

class Scene;

/// The first scene of a run. It makes what outlives every scene, loads the progress and leaves.
void buildStartup(Scene& scene);
void buildSplash(Scene& scene);
void buildLanguageSelect(Scene& scene);
void buildTitleScreen(Scene& scene);

}  // namespace mire
