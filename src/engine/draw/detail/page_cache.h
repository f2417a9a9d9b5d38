#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/draw/detail/image_data.h"

namespace mire {

/// The pages that the graphics card holds. A page is uploaded when it is first drawn. A baked one is let go once a
/// scene has run for a little while without it, so what scenes share is never loaded twice; any other goes with its
/// last `Image`.
class PageCache {
public:
    PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;
    ~PageCache();

    /// Binds the page's texture, up to date, and returns its name.
    GLuint bind(Page& page, Sampling sampling = {});
    /// Once a frame, before it is drawn.
    void sweep();
    std::size_t bytes() const;

private:
    struct Entry {
        GLuint texture = 0;
        int lastScene = 0;
    };

    std::map<std::weak_ptr<Page>, Entry, std::owner_less<>> entries_;
    /// By `repeat`, then `mipmapped`.
    GLuint samplers_[2][2] = {};
    /// Counts the scenes that have been drawn.
    int scene_ = 0;
    int loadCount_ = -1;
    double sceneStart_ = 0;
};

}  // namespace mire
