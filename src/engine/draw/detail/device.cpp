#include "engine/draw/detail/device.h"

#include <algorithm>
#include <bitset>
#include <ranges>
#include <stdexcept>

namespace mire {
namespace {

/// The view is blurred at this fraction of its size, which is what makes the blur cheap.
constexpr int kBlurShrink = 4;
constexpr Projection kIdentity{1, 0, 0, 1, 0, 0};

using Point = DrawList::Point;

const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Makes and binds a vertex array that reads points from a new buffer.
void makePointArray(GLuint& array, GLuint& buffer) {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Point), byteOffset(offset));
    };
    describe(kPositionAttribute, 2, GL_FLOAT, offsetof(Point, position));
    describe(kUvAttribute, 2, GL_FLOAT, offsetof(Point, uv));
    describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));
}

template <class Items>
void stream(GLenum target, GLuint buffer, const Items& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::size(items) * sizeof items[0], std::data(items), GL_STREAM_DRAW);
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.x, surface.y, surface.width, surface.height);
}

Projection project(const View& view, bool topDown) {
    const Vec2 scale{1 / view.halfSize.x, (topDown ? -1 : 1) / view.halfSize.y};
    const auto image = [&](Vec2 direction) { return direction.rotated(-view.angle) * scale; };
    const Vec2 x = image({1, 0}), y = image({0, 1}), origin = image(-view.centre);
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

}  // namespace

Framebuffer::Framebuffer() {
    glGenFramebuffers(1, &name_);
    glGenRenderbuffers(1, &stencil_);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
}

Surface Framebuffer::attach(PageCache& pages, Page& page, bool withStencil) {
    const GLuint texture = pages.bind(page);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (withStencil && (stencilWidth_ != page.width || stencilHeight_ != page.height)) {
        stencilWidth_ = page.width;
        stencilHeight_ = page.height;
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, page.width, page.height);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, withStencil ? stencil_ : 0);
    return {.framebuffer = name_, .width = page.width, .height = page.height, .topDown = true};
}

Device::Device() {
    if (!glGetString(GL_VERSION)) throw std::runtime_error("nothing can be drawn without a window");
    makePointArray(coverArray_, coverBuffer_);
    makePointArray(listArray_, pointBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    warmUpBlur();
}

Device::~Device() {
    for (const GLuint array : {listArray_, coverArray_}) glDeleteVertexArrays(1, &array);
    for (const GLuint buffer : {pointBuffer_, indexBuffer_, coverBuffer_}) glDeleteBuffers(1, &buffer);
}

void Device::clear(const Surface& surface, Color color) {
    bind(surface);
    glColorMask(true, true, true, true);
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.x, surface.y, surface.width, surface.height);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Device::draw(const DrawList& list, const View& view, const Surface& surface) {
    using Kind = DrawList::Command::Kind;
    load(list);
    bind(surface);
    glBindVertexArray(listArray_);
    stream(GL_ARRAY_BUFFER, pointBuffer_, list.points);
    stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, list.indices);

    const Projection projection = project(view, surface.topDown);
    // By stencil value: a mask whose art has yet to come leaves out what it cuts, or what it hides would show.
    std::bitset<UINT8_MAX + 1> masksToCome;
    for (auto command = list.commands.begin(); command != list.commands.end(); ++command) {
        const DrawState& state = command->state;
        const bool comes = !state.page || pages.holds(*state.page);
        if (state.stencil == Stencil::write && !comes) masksToCome.set(state.stencilValue);
        if (command->kind == Kind::clearStencil) {
            // Depth is not used, but a buffer that holds both is cleared faster whole.
            glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            masksToCome.reset();
        } else if (command->kind == Kind::blurView) {
            blur(surface, command->blurPixels);
        } else if (comes && (state.stencil == Stencil::none || !masksToCome.test(state.stencilValue))) {
            const std::size_t end = command + 1 == list.commands.end() ? list.indices.size() : command[1].firstIndex;
            apply(command->state, projection);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - command->firstIndex), GL_UNSIGNED_INT,
                           byteOffset(command->firstIndex * sizeof list.indices[0]));
            ++drawCalls;
        }
    }
}

// An upload would split the frame's work in two if it came in the middle. One new page costs a few milliseconds, as it
// always has; more are read meanwhile and come one a frame, front first, since what is in front hides what is behind.
void Device::load(const DrawList& list) {
    std::vector<Page*> lacking;
    for (const DrawList::Command& command : std::views::reverse(list.commands)) {
        Page* page = command.state.page;
        if (!page) continue;
        if (!pages.lacks(*page)) {
            pages.bind(*page);
        } else if (std::ranges::find(lacking, page) == lacking.end()) {
            lacking.push_back(page);
        }
    }
    const bool atOnce = lacking.size() <= 1;
    for (Page* page : lacking) atOnce ? void(pages.bind(*page)) : void(pages.ready(*page));
}

void Device::copy(Page& source, Page& target) {
    bind(scratch_.attach(pages, target));
    cover({.page = &source, .shader = Shader::textured, .blend = false});
}

void Device::apply(const DrawState& state, const Projection& projection) {
    programs_.use(state, projection);
    if (state.page) pages.bind(*state.page, state.sampling);

    const bool writesMask = state.stencil == Stencil::write;
    glColorMask(!writesMask, !writesMask, !writesMask, !writesMask);
    setEnabled(GL_BLEND, state.blend && !writesMask);
    setEnabled(GL_STENCIL_TEST, state.stencil != Stencil::none);
    if (state.stencil == Stencil::none) return;
    const GLenum test = writesMask ? GL_ALWAYS : state.stencil == Stencil::inside ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(test, state.stencilValue, UINT8_MAX);
    glStencilOp(GL_KEEP, GL_KEEP, writesMask ? GL_REPLACE : GL_KEEP);
}

// A software driver builds the code of a shrinking copy from the screen when it is first asked for one, which takes a
// tenth of a second. Made here, while the first frame is drawn anyway, it would not stall the first scene that blurs.
void Device::warmUpBlur() {
    constexpr int kSide = 4;
    const auto tiny = std::make_shared<Page>(kSide, kSide);
    scratch_.attach(pages, *tiny);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, 2 * kSide, 2 * kSide, 0, 0, kSide, kSide, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Shrink, blur across, blur down, stretch back. Shrinking blurs by itself, so a smaller radius is faded in instead.
void Device::blur(const Surface& surface, float radiusPixels) {
    const int width = std::max(1, surface.width / kBlurShrink), height = std::max(1, surface.height / kBlurShrink);
    const int sizes[][2] = {{width, height}, {width, height}, {width * 2, height * 2}};
    for (std::size_t i = 0; i < std::size(blurPages_); ++i) {
        std::shared_ptr<Page>& page = blurPages_[i];
        if (page && page->width == sizes[i][0] && page->height == sizes[i][1]) continue;
        page = std::make_shared<Page>(sizes[i][0], sizes[i][1]);
    }
    Page &first = *blurPages_[0], &second = *blurPages_[1], &half = *blurPages_[2];

    // Halved twice, so that every pixel counts: a single linear step to a quarter reads one pixel in four, and thin
    // lines would show through the blur as a grid.
    scratch_.attach(pages, half);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glBlitFramebuffer(surface.x, surface.y, surface.x + surface.width, surface.y + surface.height, 0, 0, half.width,
                      half.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    bind(scratch_.attach(pages, first));
    cover({.page = &half, .shader = Shader::textured, .blend = false});

    const float deviation = radiusPixels / kBlurShrink;
    bind(scratch_.attach(pages, second));
    cover({.page = &first, .shader = Shader::gauss, .blend = false, .effect = {deviation / width, 0}});
    bind(scratch_.attach(pages, first));
    cover({.page = &second, .shader = Shader::gauss, .blend = false, .effect = {0, deviation / height}});
    bind(surface);
    cover({.page = &first, .shader = Shader::textured, .blend = deviation < 1}, deviation);
}

void Device::cover(const DrawState& state, float opacity) {
    const PackedColor color = premultiplied(Color{}.withAlpha(opacity));
    const Point corners[] = {
        {{-1, -1}, {0, 0}, color}, {{1, -1}, {1, 0}, color}, {{-1, 1}, {0, 1}, color}, {{1, 1}, {1, 1}, color}};
    apply(state, kIdentity);
    glBindVertexArray(coverArray_);
    stream(GL_ARRAY_BUFFER, coverBuffer_, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, std::size(corners));
    glBindVertexArray(listArray_);
    ++drawCalls;
}

}  // namespace mire
