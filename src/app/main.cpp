#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "app/catalogue.h"
#include "app/game_window.h"
#include "core/data_management.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/system/main_loop.h"
#include "engine/system/prefs.h"
#include "engine/system/system.h"

namespace {

// Before the window, so that a second copy, or one that finds its progress unreadable, shows the player only why it
// stops. Started from the desktop's menu there is no terminal to read.
bool holdStore() try {
    mire::Prefs::open("");
    return true;
} catch (const std::runtime_error& refusal) {
    std::fprintf(stderr, "%s\n", refusal.what());
    mire::System::alert(mire::kGameWindow.title, refusal.what());
    return false;
}

}  // namespace

int main() try {
    using namespace mire;
    if (!holdStore()) return EXIT_FAILURE;
    Window window(kGameWindow);
    Engine engine({.sound = true});
    defineGame();
    Scenes::load(kStartupScene);
    runMainLoop(engine, window, DataManagement::saveIfLoaded);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
