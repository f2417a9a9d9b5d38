#pragma once

namespace mire {

class Scene;

void buildShop(Scene& scene);
void buildSalon(Scene& scene);
void buildWonderWheel(Scene& scene);

/// Adds "Shop", "Salon" and "WonderWheel" to the catalogue.
void defineBuildings();

}  // namespace mire
