#pragma once

#include <GLES3/gl3.h>

#include <future>
#include <map>

#include "engine/draw/detail/image_data.h"

namespace mire {

/// A baked page as it is read, with its smaller levels.
struct PageLevels {
    struct Level {
        int width, height;
        std::vector<std::uint8_t> texels;
    };
    std::vector<Level> levels;
    /// Why it could not be read, if it could not: it is then transparent.
    std::string failure;
};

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
    /// A baked page that the card has yet to be given.
    bool lacks(const Page& page) const { return page.isBaked() && !holds(page); }
    /// Binds a page that the card lacks if it has been read on another thread and this frame may upload it (see
    /// `ArtPace`); else has it read, a few at a time. True if it can be drawn with.
    bool ready(Page& page);
    /// The card holds it.
    bool holds(const Page& page) const;
    /// Has a page that the card lacks read on another thread, so that it costs only its upload when it is drawn.
    void readAhead(Page& page);
    /// Once a frame, before it is drawn.
    void sweep();
    /// Marks a page that this frame draws as still in use, uploading nothing.
    void keep(const Page& page);
    /// In the first frame of a scene, once its pages have been kept: lets go of what the last scene drew and this one
    /// does not, before anything new is uploaded, so that two scenes' art is never held at once.
    void letGoOfTheLastScene();
    std::size_t bytes() const;
    /// Baked pages uploaded so far.
    std::int64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint texture = 0;
        int lastScene = 0;
    };
    struct Reading {
        std::future<PageLevels> levels;
        /// The last frame that wanted it.
        std::int64_t asked;
    };

    static bool isRead(const Reading& reading);
    /// Starts reading the page unless enough are being read already. True if it is being read.
    bool startReading(Page& page);
    /// What was read for the page on another thread, waiting for that if need be; else reads it here.
    PageLevels takeRead(const Page& page);

    std::map<std::weak_ptr<Page>, Entry, std::owner_less<>> entries_;
    std::map<std::weak_ptr<Page>, Reading, std::owner_less<>> reading_;
    /// By `repeat`, then `mipmapped`.
    GLuint samplers_[2][2] = {};
    /// Counts the scenes that have been drawn.
    int scene_ = 0;
    std::int64_t uploads_ = 0;
    int loadCount_ = -1;
    bool lastSceneLetGo_ = false;
    double sceneStart_ = 0;
};

}  // namespace mire
