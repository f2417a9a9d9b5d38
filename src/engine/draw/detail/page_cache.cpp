/*
 * Keeps one texture for each page in use, keyed by the page's ownership, and decides when it is
 * filled and when it is deleted. `bind` uploads at once, while `ready` has baked pages read by
 * `startReading` on other threads and calls `bind` once a read is done and the frame has room for
 * it. `takeRead` joins the two, handing a finished read to the upload. Each entry remembers the
 * scene that last used it, and `sweep` and `letGoOfTheLastScene` compare that with the current
 * one. The GL calls need the context current; only `read` runs on other threads.
 */
#include "engine/draw/detail/page_cache.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/draw/detail/art_pace.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace mire {
namespace {

/// As many as the gutters between baked sprites allow.
constexpr int kMipLevels = 2;
// How long after a change of scene `sweep` still spares the pages that only the scene before has
// used.
constexpr double kGraceSeconds = 2;

/// Pages read on other threads at once: more would only take turns with the frame's own work.
constexpr std::ptrdiff_t kReadersAtOnce = 2;
/// A page that was read but has not been asked for again in so many frames is forgotten.
constexpr std::int64_t kUnaskedFrames = 60;

/// Averages each square of four texels. A software driver's own way costs a shader and a second copy.
PageLevels::Level halved(const PageLevels::Level& larger) {
    const std::size_t rowBytes = std::size_t{kBytesPerTexel} * larger.width;
    // A side of one texel has no neighbour, so the offset is 0 and the same texel is counted
    // twice. An odd side drops its last row or column: 5 texels become 2.
    const std::size_t right = larger.width > 1 ? kBytesPerTexel : 0, below = larger.height > 1 ? rowBytes : 0;
    PageLevels::Level level{std::max(1, larger.width / 2), std::max(1, larger.height / 2), {}};
    level.texels.resize(std::size_t{kBytesPerTexel} * level.width * level.height);
    std::uint8_t* out = level.texels.data();
    for (int y = 0; y < level.height; ++y) {
        const std::uint8_t* in = larger.texels.data() + 2 * y * rowBytes;
        for (int x = 0; x < level.width; ++x, in += kBytesPerTexel) {
            // This loop moves `in` past one texel and the outer step past its neighbour, so each
            // turn starts two texels on. Adding 2 rounds to nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
            for (int channel = 0; channel < kBytesPerTexel; ++channel, ++in) {
                *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
            }
        }
    }
    return level;
}

/// Reads a baked page and makes its smaller levels. It touches nothing but the page, so any thread may run it. A page
/// that cannot be read is transparent.
PageLevels read(const Page& page) {
    PageLevels levels;
    PageLevels::Level& whole = levels.levels.emplace_back(page.width, page.height);
    try {
        whole.texels = page.read();
    } catch (const std::exception& failure) {
        // Kept as text and logged by `upload`, so that the reading thread does not touch the log.
        levels.failure = failure.what();
        whole.texels.assign(std::size_t{kBytesPerTexel} * page.width * page.height, 0);
    }
    // Each level is made from the one before: 256 texels a side give 128, then 64. Growing the
    // vector may move its items, so `whole` must not be used from here on.
    for (int level = 1; level <= kMipLevels; ++level) levels.levels.push_back(halved(levels.levels.back()));
    return levels;
}

/// Fills the bound texture.
void upload(const PageLevels& levels) {
    if (!levels.failure.empty()) Log::error("Art cannot be loaded: {}", levels.failure);
    // Without this limit GL expects levels down to a single texel, and a mipmapped sampler would
    // find the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.levels.size()) - 1);
    for (std::size_t level = 0; level < levels.levels.size(); ++level) {
        const PageLevels::Level& texels = levels.levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, texels.width, texels.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texels.texels.data());
    }
}

/// A page of our own: one level, of what it holds or else transparent.
void uploadOwn(const Page& page) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const std::vector<std::uint8_t> blank = page.texels.empty() ? page.read() : std::vector<std::uint8_t>();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 page.texels.empty() ? blank.data() : page.texels.data());
}

// A sampler overrides the texture's own filter and wrapping, so one texture can be drawn with
// different sampling without being changed.
GLuint makeSampler(Sampling sampling) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return sampler;
}

}  // namespace

PageCache::PageCache() {
    for (const bool repeat : {false, true}) {
        for (const bool mipmapped : {false, true}) samplers_[repeat][mipmapped] = makeSampler({repeat, mipmapped});
    }
}

PageCache::~PageCache() {
    // Each waits for its thread.
    reading_.clear();
    for (const auto& pair : samplers_) glDeleteSamplers(std::size(pair), pair);
    for (const auto& [page, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint PageCache::bind(Page& page, Sampling sampling) {
    // The page must be owned by a `shared_ptr`, or its key would be empty. Keys are ordered by
    // owner, so they stay valid in the map after the page has died.
    const auto [place, isNew] = entries_.try_emplace(page.weak_from_this());
    Entry& entry = place->second;
    if (isNew) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // The exchange comes first so that it also runs for a new page; otherwise the flag would stay
    // set and the next bind would upload the same texels again.
    if (std::exchange(page.changed, false) || isNew) {
        if (page.isBaked()) {
            upload(takeRead(page));
            ++uploads_;
        } else {
            uploadOwn(page);
        }
    }
    glBindSampler(0, samplers_[sampling.repeat][sampling.mipmapped]);
    entry.lastScene = scene_;
    return entry.texture;
}

bool PageCache::ready(Page& page) {
    // A whole frame may not lack anything, so here `bind` waits for a read in progress or reads
    // the page itself.
    if (!lacks(page) || ArtPace::wholeFrame()) {
        bind(page);
        return true;
    }
    // The order matters: `startReading` guarantees the entry that `at` looks up, and the frame's
    // pace is consulted only for a page that could be uploaded now.
    if (startReading(page) && isRead(reading_.at(page.weak_from_this())) && ArtPace::mayLoadPage()) {
        bind(page);
        return true;
    }
    ArtPace::owe();
    return false;
}

// Nothing is queued when all readers are busy, so the caller has to ask again.
void PageCache::readAhead(Page& page) {
    if (lacks(page)) startReading(page);
}

bool PageCache::startReading(Page& page) {
    if (const auto reading = reading_.find(page.weak_from_this()); reading != reading_.end()) {
        reading->second.asked = Time::frameCount();
        return true;
    }
    // Finished reads that wait for their upload do not take up a reader.
    const auto inProgress = std::ranges::count_if(reading_, [](const auto& item) { return !isRead(item.second); });
    if (inProgress >= kReadersAtOnce) return false;
    // The thread shares ownership, so the page outlives the read even if its last image goes
    // meanwhile.
    std::shared_ptr<const Page> held = page.shared_from_this();
    reading_.emplace(page.weak_from_this(),
                     Reading{std::async(std::launch::async, [held] { return read(*held); }), Time::frameCount()});
    return true;
}

bool PageCache::holds(const Page& page) const { return entries_.contains(page.weak_from_this()); }

bool PageCache::isRead(const Reading& reading) {
    return reading.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PageLevels PageCache::takeRead(const Page& page) {
    const auto reading = reading_.find(page.weak_from_this());
    if (reading == reading_.end()) return read(page);
    PageLevels levels = reading->second.levels.get();
    // `get` empties the future, and `isRead` may not be called on an empty one, so the entry has
    // to go.
    reading_.erase(reading);
    return levels;
}

void PageCache::sweep() {
    // Only finished reads are dropped, since destroying the future of a running one would wait for
    // its thread. One last asked for in frame 100 can go from frame 161 on.
    std::erase_if(reading_, [](const auto& item) {
        return Time::frameCount() - item.second.asked > kUnaskedFrames && isRead(item.second);
    });
    if (std::exchange(loadCount_, Scenes::loadCount()) != Scenes::loadCount()) {
        ++scene_;
        sceneStart_ = Time::unscaledTime();
        lastSceneLetGo_ = false;
    }
    // In scene 5 this is 4 during the grace period and 5 after it. Pages that are not baked stay
    // as long as they live, whatever their scene.
    const int oldestKept = Time::unscaledTime() - sceneStart_ < kGraceSeconds ? scene_ - 1 : scene_;
    std::erase_if(entries_, [&](const auto& item) {
        const std::shared_ptr<Page> page = item.first.lock();
        if (page && (!page->isBaked() || item.second.lastScene >= oldestKept)) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

void PageCache::keep(const Page& page) {
    if (const auto found = entries_.find(page.weak_from_this()); found != entries_.end())
        found->second.lastScene = scene_;
}

void PageCache::letGoOfTheLastScene() {
    // Acts once a scene, until `sweep` sees the next load. It ignores the grace period, so a baked
    // page that was neither bound nor kept in this scene loses its texture here.
    if (std::exchange(lastSceneLetGo_, true)) return;
    std::erase_if(entries_, [&](const auto& item) {
        const std::shared_ptr<Page> page = item.first.lock();
        if (page && (!page->isBaked() || item.second.lastScene >= scene_)) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

// Counts the full-size level only, and skips pages that have died but whose textures are not yet
// swept.
std::size_t PageCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [weak, entry] : entries_) {
        if (const auto page = weak.lock()) total += std::size_t{kBytesPerTexel} * page->width * page->height;
    }
    return total;
}

}  // namespace mire
