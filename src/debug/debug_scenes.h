#pragma once

#include <string>

#include "engine/scene.h"

namespace mire {

/// "Debug", which a typed code opens, and the test pages, which only playtest does. They speak English.
void defineDebugScenes();

/// What every page has: a backdrop, a title, a line that says what to do, and a way back to the title screen.
void addDebugPage(Scene& scene, const std::string& title, const std::string& hint = {});
/// The same with one large sheet, which is returned.
Object& addDebugSheet(Scene& scene, const std::string& title);

void buildControllerTest(Scene& scene);
void buildRemoteTest(Scene& scene);
void buildMovementTest(Scene& scene);
void buildTerrainTest(Scene& scene);
void buildItemListTest(Scene& scene);
void buildAvatarTest(Scene& scene);
void buildInventoryPrototype(Scene& scene);

}  // namespace mire
