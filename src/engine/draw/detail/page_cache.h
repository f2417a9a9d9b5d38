#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/draw/detail/image_data.h"

namespace mire {

/// The pages that the graphics card holds. A page is uploaded when it is first drawn. A baked one that a scene drew is
/// let go when the next scene's first picture does not draw it, before that picture uploads its own, so what scenes
/// share is not loaded twice and two scenes' art is never held at once; any other goes with its last `Image`.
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
    /// Marks a page that this frame draws as still in use, uploading nothing.
    void keep(const Page& page);
    /// In the first frame of a scene, once its pages have been kept: lets go of what the last scene drew and this one
    /// does not, before anything new is uploaded, so that two scenes' art is never held at once.
    void letGoOfTheLastScene();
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
    bool lastSceneLetGo_ = false;
    double sceneStart_ = 0;
};

}  // namespace mire
