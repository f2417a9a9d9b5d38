#pragma once

#include <memory>
#include <string>

namespace mire {

/// The game's window and its OpenGL ES 3 context, which is current for as long as it lasts. One exists at a time.
/// It keeps `Screen` fitted to itself; F11 toggles full screen.
class Window {
public:
    struct Options {
        /// The size at which the window opens, or the largest of its shape that fits on the display with the window's
        /// borders, where that is smaller. An offscreen one always has this size.
        int width = 1280, height = 720;
        /// A context with nothing to show for it, which needs no display: for tests and playtest.
        bool offscreen = false;
        std::string title;
        /// The name of a baked sprite; one that does not exist is left out.
        std::string icon;
    };

    /// Throws a `std::runtime_error` with one sentence for the player if there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what the player did to `InputFeed`. False if the window was closed or the process was asked to end.
    bool pollEvents();
    /// Draws the loaded scene and shows it. Returns the number of draw calls.
    int draw();

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace mire
