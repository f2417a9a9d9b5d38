/*
 * Draws a frame to the window or into a picture that is read back. Both ways start with
 * `beginFrame`, which brings render textures and page copies up to date, go on to `drawView`, and
 * end the frame's art budget. One draw list and one lazily made device serve all of them, so each
 * list is drawn before the next is painted.
 */
#include "engine/draw/graphics.h"

#include "engine/camera.h"
#include "engine/draw/detail/art_pace.h"
#include "engine/draw/detail/device.h"
#include "engine/draw/detail/stage.h"
#include "engine/draw/image.h"
#include "engine/scene.h"

namespace mire {
namespace {

constexpr Color kBarColor{0, 0, 0};

std::unique_ptr<Device> currentDevice;
/// Kept from frame to frame for its capacity.
DrawList list;

Device& device() {
    // Made at the first use, when a context must be current.
    if (!currentDevice) currentDevice = std::make_unique<Device>();
    return *currentDevice;
}

void drawRenderTexture(const RenderTexture& target) {
    const Texture& texture = target.texture();
    // The view has no angle, so turning the object does not turn what its texture shows.
    const View view{.centre = target.object().position().xy(),
                    .halfSize = texture.size() / 2,
                    .width = texture.width(),
                    .height = texture.height()};
    Stage::get().paint(list, view, target);
    const Surface surface = device().surfaceOf(*texture.data()->page);
    Device::clear(surface, target.backgroundColor);
    device().draw(list, view, surface);
}

/// All that comes before the view itself. A `whole` picture loads all its art at once.
void beginFrame(bool whole) {
    ArtPace::beginFrame(whole);
    device().drawCalls = 0;
    device().pages.sweep();
    // These come before the view, which may show the textures.
    for (const RenderTexture* target : Stage::get().renderTextures()) drawRenderTexture(*target);
    for (const PageCopy& copy : takePageCopies()) {
        // A target that has been freed since the copy was asked for is skipped.
        if (const std::shared_ptr<Page> target = copy.target.lock()) device().copy(*copy.source, *target);
    }
}

void drawView(const Surface& surface) {
    if (scene().index() < 0) return Device::clear(surface, kBarColor);
    const Camera& camera = Camera::main();
    const View view{.centre = camera.object().position().xy(),
                    .halfSize = Vec2{static_cast<float>(surface.width) / surface.height, 1} * camera.orthographicSize,
                    .angle = camera.object().angle(),
                    .width = surface.width,
                    .height = surface.height};
    Stage::get().paint(list, view, camera);
    for (const DrawList::Command& command : list.commands) {
        // Pages in use are marked before the call below lets go of the last scene's, so that those
        // which both scenes share can stay.
        if (command.state.page) device().pages.keep(*command.state.page);
    }
    device().pages.letGoOfTheLastScene();
    Device::clear(surface, camera.backgroundColor.withAlpha(1));
    device().draw(list, view, surface);
}

}  // namespace

int Graphics::drawFrame(int windowWidth, int windowHeight) {
    beginFrame(/*whole=*/false);
    const Surface window{.width = windowWidth, .height = windowHeight};
    const Surface view{.x = (windowWidth - Screen::width()) / 2,
                       .y = (windowHeight - Screen::height()) / 2,
                       .width = Screen::width(),
                       .height = Screen::height()};
    if (view.width != window.width || view.height != window.height) Device::clear(window, kBarColor);
    drawView(view);
    ArtPace::endFrame();
    return device().drawCalls;
}

Picture Graphics::capture() { return capture(Screen::width(), Screen::height()); }

Picture Graphics::capture(int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("a picture needs a width and a height");
    beginFrame(/*whole=*/true);
    const auto page = std::make_shared<Page>(width, height);
    drawView(device().surfaceOf(*page));
    ArtPace::endFrame();

    std::vector<PackedColor> pixels(static_cast<std::size_t>(width) * height);
    // Reads the framebuffer that `drawView` left bound, so nothing may bind another in between.
    // The window's own is bound again afterwards.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    Picture picture{width, height, std::vector<std::uint8_t>(pixels.size() * Picture::kChannels)};
    auto next = picture.rgb.begin();
    // Copies three of the four bytes, which drops alpha.
    for (const PackedColor& pixel : pixels) next = std::copy_n(pixel.begin(), Picture::kChannels, next);
    return picture;
}

void Graphics::finish() { glFinish(); }

void Graphics::readAhead(const Image& image) {
    // Asks `currentDevice` and not `device()`, which would create a device where there may be no
    // context.
    if (currentDevice && image.data()) currentDevice->pages.readAhead(*image.data()->page);
}

bool Graphics::loadingArt() { return ArtPace::owing(); }

std::int64_t Graphics::pagesUploaded() { return currentDevice ? currentDevice->pages.uploads() : 0; }

std::size_t Graphics::textureBytes() { return currentDevice ? currentDevice->pages.bytes() : 0; }

void Graphics::release() {
    list.clear();
    // The next call of `device()` makes a new one, in whatever context is then current.
    currentDevice.reset();
}

}  // namespace mire
