#include <cstdlib>
#include <exception>

#include "app/catalogue.h"
#include "app/game_window.h"
#include "core/data_management.h"
#include "engine/data.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/system/main_loop.h"
#include "engine/system/prefs.h"
#include "engine/system/system.h"

int main() try {
    using namespace mire;
    // Before a window opens for nothing: a game without its files, a second copy, or one that finds its progress
    // unreadable, shows the player only why it stops.
    Assets::locate();
    Prefs::open("");
    Window window(kGameWindow);
    Engine engine({.sound = true});
    defineGame();
    Scenes::load(kStartupScene);
    runMainLoop(engine, window, DataManagement::saveIfLoaded);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    mire::System::tellFailure(failure.what());
    return EXIT_FAILURE;
}
