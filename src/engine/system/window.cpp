#include "engine/system/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/draw/detail/image_data.h"
#include "engine/draw/graphics.h"
#include "engine/draw/image.h"
#include "engine/input/keyboard.h"
#include "engine/system/detail/desktop_events.h"
#include "engine/system/detail/devices.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, all that its globals point at looks leaked. So it stays.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace mire {
namespace {

constexpr int kMinWidth = 320, kMinHeight = 180;
constexpr int kStencilBits = 8;
/// A window manager frames a new window within this long, and only then are its borders known.
constexpr Uint64 kFramingMs = 2000;

constexpr const char* kNoDisplay = "The game needs a graphical desktop, but no display could be opened.";
constexpr const char* kNoGraphics = "The game needs OpenGL ES 3, which this computer's graphics driver does not offer.";

/// The video subsystem, for as long as this lasts.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody polls an offscreen window, so a signal must end the process by itself.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself, SDL falls back on a driver that shows nothing. The environment still overrides this.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
        }
        // `InputFeed` mirrors the mouse and the fingers itself.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(offscreen ? kNoGraphics : kNoDisplay);
    }
    ~Video() { SDL_Quit(); }
};

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// Where the window stands, centred in the usable area of the first display (the screen less its panels and docks)
/// with its borders around it, at the largest size of the shape asked for that fits, up to the size asked for.
SDL_Rect placement(const Window::Options& options, const Borders& borders) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    }
    const int roomWidth = room.w - borders.left - borders.right, roomHeight = room.h - borders.top - borders.bottom;
    int width = std::min(options.width, roomWidth), height = std::min(options.height, roomHeight);
    // The side with less room for the shape sets the other.
    if (width * options.height < height * options.width) {
        height = width * options.height / options.width;
    } else {
        width = height * options.width / options.height;
    }
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    return {room.x + borders.left + (roomWidth - width) / 2, room.y + borders.top + (roomHeight - height) / 2, width,
            height};
}

SDL_Window* createWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // An offscreen display has a size of its own, which has nothing to do with the size asked for.
    if (options.offscreen) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, kFlags);
    }
    const SDL_Rect first = placement(options, {});
    return SDL_CreateWindow(options.title.c_str(), first.x, first.y, first.w, first.h, kFlags);
}

void setIcon(SDL_Window* window, const std::string& name) {
    if (!Image::exists(name)) return;
    const Image image(name);
    const Page& page = *image.data()->alone().page;
    std::vector<std::uint8_t> texels = page.read();
    // SDL takes colours that are not premultiplied.
    for (std::size_t i = 0; i < texels.size(); i += kBytesPerTexel) {
        const int alpha = std::max<int>(1, texels[i + 3]);
        for (std::size_t channel = i; channel < i + 3; ++channel) texels[channel] = texels[channel] * 255 / alpha;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), page.width, page.height, 8 * kBytesPerTexel,
                                                           page.width * kBytesPerTexel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool asksForFullScreen(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat;
}

void toggleFullScreen(SDL_Window* window) {
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// With a real keyboard, text input stays on for the whole run.
void showKeyboardIfWanted() {
    if (!SDL_HasScreenKeyboardSupport()) return;
    const auto keyboard = OnScreenKeyboard::current();
    const bool wanted = keyboard && keyboard->showing;
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

struct Window::Backend {
    explicit Backend(const Options& asked)
        : options(asked),
          video(options.offscreen),
          window(createWindow(options), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
        if (!context) throw std::runtime_error(kNoGraphics);
        fitScreen();
        if (options.offscreen) return;
        SDL_SetWindowMinimumSize(window.get(), kMinWidth, kMinHeight);
        framedBy = SDL_GetTicks64() + kFramingMs;
        setIcon(window.get(), options.icon);
        SDL_GL_SetSwapInterval(1);
        devices.emplace();
    }

    /// The window first stands where it fits without borders. Once a window manager has framed it, it moves to fit
    /// with them.
    void placeInFrame() {
        if (!framedBy) return;
        Borders borders;
        SDL_GetWindowBordersSize(window.get(), &borders.top, &borders.left, &borders.bottom, &borders.right);
        const bool framed = borders.top || borders.left || borders.bottom || borders.right;
        if (framed && !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN)) {
            const SDL_Rect place = placement(options, borders);
            SDL_SetWindowSize(window.get(), place.w, place.h);
            SDL_SetWindowPosition(window.get(), place.x, place.y);
        }
        if (framed || SDL_GetTicks64() > framedBy) framedBy = 0;
    }

    void fitScreen() {
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        Screen::fitWindow(width, height);
    }

    const Options options;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    std::optional<detail::Devices> devices;
    int width = 0, height = 0;  ///< in pixels
    Uint64 framedBy = 0;        ///< when a window manager would have framed the window, if none has yet
};

Window::Window(const Options& options) : backend_(std::make_unique<Backend>(options)) {}

Window::~Window() { Graphics::release(); }

bool Window::pollEvents() {
    SDL_Window* window = backend_->window.get();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) backend_->fitScreen();
        if (asksForFullScreen(event)) toggleFullScreen(window);
        detail::feedDesktopEvent(event, window);
        if (backend_->devices) backend_->devices->feed(event);
    }
    backend_->placeInFrame();
    showKeyboardIfWanted();
    return open;
}

int Window::draw() {
    SDL_Window* window = backend_->window.get();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return 0;
    const int drawCalls = Graphics::drawFrame(backend_->width, backend_->height);
    SDL_GL_SwapWindow(window);
    return drawCalls;
}

}  // namespace mire
