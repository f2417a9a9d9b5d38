#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mire {

class Image;

/// A picture read back from the graphics card.
struct Picture {
    static constexpr int kChannels = 3;

    int width = 0, height = 0;
    /// Three bytes to a pixel, row by row from the top.
    std::vector<std::uint8_t> rgb;

    /// Throws if the file cannot be written.
    void writePng(const std::string& path) const;
};

/// Draws the loaded scene through its main camera. All but `release` need a current OpenGL ES 3 context with a stencil
/// buffer, as a `Window` provides.
namespace Graphics {

/// Draws into a window of that many pixels, with bars around the view (see `Screen`). Returns the number of draw calls.
int drawFrame(int windowWidth, int windowHeight);

/// Draws the view off screen, at the screen's size or at another with the same height of world. Throws if there is no
/// context.
Picture capture();
Picture capture(int width, int height);

/// True while frames are being drawn and the loaded scene has yet to be drawn whole: a frame loads only a share of the
/// art that is new to it, front first, and leaves out what has yet to come. Pictures read back lack nothing.
bool loadingArt();

/// Has the page of an image that will soon be drawn read on another thread, if the graphics card lacks it, so that
/// drawing it costs only its upload. Without a context it does nothing.
void readAhead(const Image& image);

/// Waits until all that was asked for has been drawn, for timing.
void finish();
/// Atlas pages given to the graphics card so far. In software each costs a few milliseconds.
std::int64_t pagesUploaded();
/// Bytes of texels that the graphics card holds for us.
std::size_t textureBytes();

/// Frees all that the context holds. Call it before the context is destroyed; drawing may go on in another.
void release();

}  // namespace Graphics
}  // namespace mire
