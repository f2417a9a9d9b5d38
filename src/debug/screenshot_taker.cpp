/*
 * Saves the view as a numbered PNG when K goes down or a shot was requested through TakeHiResShot.
 * One instance survives scene changes and does the work in lateUpdate, which also hides the
 * scene's coin counter whether or not a shot is due.
 */
#include "debug/screenshot_taker.h"

#include <filesystem>

#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/system/prefs.h"
#include "training/coin_gui.h"

namespace mire {
namespace {

constexpr int kWidestPhone = 2299, kWidestTallPhone = 2700;

}  // namespace

std::string ScreenshotTaker::ScreenShotName(int width, int /*height*/) {
    // The device is judged by width alone: 2436 gives "iPhone X", 2732 gives "iPad".
    const char* device = width <= kWidestPhone ? "iPhone" : width <= kWidestTallPhone ? "iPhone X" : "iPad";
    return fmt::format("{}/AppStoreScreenshots/{} - {}.png", Prefs::folder(), ++id, device);
}

void ScreenshotTaker::awake() {
    // exchange returns the old value, so the first instance sees false and stays.
    if (std::exchange(exists, true)) return object().destroy();
    object().keepAcrossScenes();
}

void ScreenshotTaker::lateUpdate() {
    if (const Ref<CoinGUI> counter = scene().find<CoinGUI>()) counter->object().setActive(false);
    // The request is cleared as it is read, so it yields one shot, even if K goes down in the same
    // frame.
    if (!std::exchange(takeHiResShot, false) && !Input::keyDown(Key::k)) return;

    const std::filesystem::path path = ScreenShotName(Screen::width(), Screen::height());
    try {
        std::filesystem::create_directories(path.parent_path());
        Graphics::capture().writePng(path);
        Log::info("Took screenshot to: {}", path.string());
    } catch (const std::runtime_error& failure) {
        Log::warning("Could not take a screenshot: {}", failure.what());
    }
}

}  // namespace mire
