#pragma once

#include "engine/draw/detail/page_cache.h"
#include "engine/draw/detail/programs.h"
#include "engine/draw/detail/view.h"

namespace mire {

/// A rectangle of a framebuffer to draw in.
struct Surface {
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    /// Pages begin with their top row, the screen with its bottom one.
    bool topDown = false;
};

/// Lets a page be drawn into and read.
class Framebuffer {
public:
    Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Binds this framebuffer, with `page` as its picture.
    Surface attach(PageCache& pages, Page& page, bool withStencil = false);

private:
    GLuint name_ = 0, stencil_ = 0;
    int stencilWidth_ = 0, stencilHeight_ = 0;
};

/// All that we hold in the current context. It carries out draw lists.
class Device {
public:
    /// Throws if there is no context.
    Device();
    ~Device();

    PageCache pages;
    int drawCalls = 0;

    /// A surface on `page`, good until the next is asked for.
    Surface surfaceOf(Page& page) { return offScreen_.attach(pages, page, true); }
    /// Paints a part of a surface with one colour, replacing what was there.
    static void clear(const Surface& surface, Color color);
    void draw(const DrawList& list, const View& view, const Surface& surface);
    void copy(Page& source, Page& target);

private:
    void apply(const DrawState& state, const Projection& projection);
    void warmUpBlur();
    /// Uploads what the list draws with, as far as this frame may (see `ArtPace`).
    void load(const DrawList& list);
    void blur(const Surface& surface, float radiusPixels);
    /// Covers the bound surface with the state's page.
    void cover(const DrawState& state, float opacity = 1);

    Programs programs_;
    Framebuffer offScreen_, scratch_;
    GLuint listArray_ = 0, coverArray_ = 0;
    GLuint pointBuffer_ = 0, indexBuffer_ = 0, coverBuffer_ = 0;
    /// Two at a quarter of the view's size, and one at half of it on the way there.
    std::shared_ptr<Page> blurPages_[3];
};

}  // namespace mire
