#pragma once

namespace mire {

class Scene;

/// Adds "DuckDesigner" and the opening that follows it, "Cutscene", to the catalogue.
void defineDesigner();

void buildDuckDesigner(Scene& scene);
void buildCutscene(Scene& scene);

}  // namespace mire
