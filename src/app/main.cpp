#include <cstdlib>
#include <exception>

#include "app/catalogue.h"
#include "app/game_window.h"
#include "core/data_management.h"
#include "engine/data.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/system/main_loop.h"
#include "engine/system/system.h"

int main() try {
    using namespace mire;
    Assets::locate();  // before a window opens for nothing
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
