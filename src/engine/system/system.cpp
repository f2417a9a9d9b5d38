/*
 * Wraps the desktop services of SDL and the process environment. `hasDesktop` decides whether the
 * clipboard and links reach SDL, while `language` and `tellFailure` read the environment through
 * `setting`.
 */
#include "engine/system/system.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/log.h"
#include "engine/system/prefs.h"

namespace mire::System {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

std::string ownClipboard;

// The driver is null until SDL's video subsystem is started, which counts as no desktop.
bool hasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

}  // namespace

std::string clipboard() {
    if (!hasDesktop()) return ownClipboard;
    const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboard(const std::string& text) {
    ownClipboard = text;
    if (hasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) Log::warning("Could not copy: {}", SDL_GetError());
}

// The first of these that is set names the locale of messages, as for the system's own programs.
std::string language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = setting(name);
        if (locale.empty()) continue;
        // Cuts territory, encoding and modifier: de_DE.UTF-8 gives de, and C.UTF-8 gives C and so
        // en. LC_ALL=C therefore wins over a German LANG.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

void openUrl(const std::string& url) {
    Log::info("Opening {}", url);
    if (hasDesktop() && SDL_OpenURL(url.c_str()) != 0) Log::warning("Could not open the link: {}", SDL_GetError());
}

std::string deviceIdentifier() {
    const std::string key = "deviceIdentifier";
    // `Prefs::open` empties the values in memory, so the store must be open before the first call.
    // Four 32-bit draws, padded with zeros, make 32 hex digits, which reach the disk at the next
    // flush.
    if (Prefs::getString(key).empty()) {
        std::random_device bits;
        Prefs::setString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", bits(), bits(), bits(), bits()));
    }
    return Prefs::getString(key);
}

void tellFailure(const std::string& sentence) {
    std::fprintf(stderr, "%s\n", sentence.c_str());
    // The sentence is already on standard error by now, so it is not lost when there is no
    // display.
    if (setting("DISPLAY").empty() && setting("WAYLAND_DISPLAY").empty()) return;
    // SDL shows a box with or without its video subsystem, and waits until the player closes it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mirelund", sentence.c_str(), nullptr);
}

std::string setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // Returns a copy, so a later change to the environment does not affect the result.
    return value && *value ? value : fallback;
}

}  // namespace mire::System
