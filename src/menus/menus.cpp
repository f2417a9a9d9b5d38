/*
 * Registers the builders of four scenes under the names by which transitions ask for them.
 */
#include "menus/menus.h"

#include "engine/scene.h"
#include "menus/start/start_scenes.h"

namespace mire {

void defineMenus() {
    Scenes::define("Startup", buildStartup);
    Scenes::define("Splash", buildSplash);
    Scenes::define("LanguageSelect", buildLanguageSelect);
    Scenes::define("TitleScreen", buildTitleScreen);
}

}  // namespace mire
