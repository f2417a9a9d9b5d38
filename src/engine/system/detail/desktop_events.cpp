#include "engine/system/detail/desktop_events.h"

#include <limits>

#include "engine/camera.h"
#include "engine/input/feed.h"

namespace mire::detail {
namespace {

/// From fractions of the window, measured from its top left, to pixels of the view, which is centred between its bars.
Vec2 toScreen(float x, float y, SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {(x - 0.5f) * width + Screen::width() / 2.f, (0.5f - y) * height + Screen::height() / 2.f};
}

// The mouse is taken to be in the middle of its pixel, so that it is never on the line between two touch bands.
void moveMouse(int x, int y, SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    InputFeed::mouseMove(toScreen((x + 0.5f) / width, (y + 0.5f) / height, window));
}

void feedMouseButton(const SDL_MouseButtonEvent& event, SDL_Window* window) {
    moveMouse(event.x, event.y, window);
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) InputFeed::mouseButton(MouseButton::left, down);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::mouseButton(MouseButton::right, down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::mouseButton(MouseButton::middle, down);
}

void feedKey(const SDL_KeyboardEvent& event) {
    // A layout without Latin letters, such as Thai, still has keys where they would be.
    std::optional<Key> key = keyNamed(SDL_GetKeyName(event.keysym.sym));
    if (!key) key = keyNamed(SDL_GetScancodeName(event.keysym.scancode));
    if (!key) return;

    const bool down = event.state == SDL_PRESSED;
    if (!event.repeat) InputFeed::key(*key, down);
    // Backspace and Return are left out of SDL's text events.
    const char typed = characterOf(*key);
    if (down && (typed == '\b' || typed == '\r')) InputFeed::text({typed});
}

void feedFinger(const SDL_TouchFingerEvent& event, SDL_Window* window) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = toScreen(event.x, event.y, window);
    if (event.type == SDL_FINGERDOWN) InputFeed::fingerDown(id, position);
    InputFeed::fingerMove(id, position);
    if (event.type == SDL_FINGERUP) InputFeed::fingerUp(id);
}

}  // namespace

void feedDesktopEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return feedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::text(event.text.text);
        case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return feedMouseButton(event.button, window);
        case SDL_MOUSEWHEEL: return InputFeed::mouseWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return feedFinger(event.tfinger, window);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::releaseAll();
            return;
    }
}

}  // namespace mire::detail
