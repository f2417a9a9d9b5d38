/*
 * Turns SVG sources into trimmed images, one for each chosen sprite. For each source a `Document`
 * lists the sprites, `measure` finds the ink of those without a box, and `draw` renders them in
 * passes until none spills over its image. Within a pass all jobs share one document text, and a
 * job's index is also its layer's index. The jobs only point at the entries and drawings held by
 * `rasteriseFile`, so neither vector may reallocate while they are in use. `rasterise` joins the
 * results and refuses an id found in two sources.
 */
#include "bake_art/rasterise.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake_art/atlas.h"
#include "bake_art/canvas.h"
#include "bake_art/document.h"

namespace mire::bake {
namespace {

// The margins tried are 3, 12, 48 and so on, until the ink fits or `frame` finds the image too
// large.
constexpr int kFirstMarginTexels = 3;
constexpr int kMarginGrowth = 4;

/// A document as the renderer holds it: parsed once, then drawn a layer at a time.
class Renderer {
public:
    explicit Renderer(const std::string& svg) {
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        check(error);
    }

    Box measure(std::size_t layer) const {
        // The document has no size of its own and the measured layers are not scaled, so the ink
        // comes back in drawing px.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), Document::layerReference(layer).c_str(), &viewport, &ink,
                                           nullptr, &error);
        check(error);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    void draw(std::size_t layer, Image& image) const {
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(handle_.get(), canvasOn(image).get(), Document::layerReference(layer).c_str(),
                                 &viewport, &error);
        check(error);
    }

private:
    static void check(GError* error) {
        if (!error) return;
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

/// A sprite on its way to being a drawing.
struct Job {
    const SpriteEntry* entry;
    // Stays zero for an entry with a box, as `measure` skips those.
    Box ink;
    Drawing* drawing;
};

/// `ink` and a margin, grown to whole texels so that the pivot lies on the texel grid.
Box surround(const Box& ink, double density, int marginTexels) {
    // With ink from x 10.3 to 30.3, density 2 and margin 3, the left is floor(20.6) - 3 = 17 and
    // the right is ceil(60.6) + 3 = 64. The box then starts at 8.5 px and is 47 / 2 = 23.5 px
    // wide.
    const double left = std::floor(ink.x * density) - marginTexels;
    const double top = std::floor(ink.y * density) - marginTexels;
    const double right = std::ceil((ink.x + ink.width) * density) + marginTexels;
    const double bottom = std::ceil((ink.y + ink.height) * density) + marginTexels;
    return {left / density, top / density, (right - left) / density, (bottom - top) / density};
}

/// Gives the job's drawing a blank image, and returns the layer that fills it.
Layer frame(const Job& job, int marginTexels) {
    const SpriteEntry& entry = *job.entry;
    const Box box = entry.box.value_or(surround(job.ink, entry.density, marginTexels));
    // A box given in the file need not come to whole texels. One 10.3 px wide at density 1 gets 10
    // texels, and the scale below becomes 10 / 10.3, so that the box still fills the image
    // exactly. A tiny box gets at least one texel.
    const double width = std::max(1.0, std::round(box.width * entry.density));
    const double height = std::max(1.0, std::round(box.height * entry.density));
    // This limit also ends the passes in `draw` for a sprite whose ink keeps touching the edge.
    if (std::max(width, height) > kMaxSpriteTexels) {
        throw std::runtime_error(fmt::format("'{}' takes {} x {} texels, and a side may have {}", entry.id, width,
                                             height, kMaxSpriteTexels));
    }
    job.drawing->box = box;
    job.drawing->image = Image(static_cast<int>(width), static_cast<int>(height));
    // SVG applies the rightmost transform first: the box's corner moves to the origin, and then px
    // become texels.
    return {entry.id,
            fmt::format("scale({} {}) translate({} {})", width / box.width, height / box.height, -box.x, -box.y)};
}

/// The texels that are not clear; of no width when there are none.
TexelRect findInk(const Image& image) {
    // The bounds start inside out, so the first inked texel sets them all. Any ink makes `right`
    // at least 1, so 0 at the end means there was none.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? TexelRect{} : TexelRect{left, top, right - left, bottom - top};
}

void crop(Drawing& drawing, const TexelRect& rect, double density) {
    Image cropped(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::copy_n(&drawing.image.at(rect.x, rect.y + y), rect.width, &cropped.at(0, y));
    }
    drawing.image = std::move(cropped);
    // The box shrinks with the image, which keeps the pivot at the same point of the picture.
    drawing.box = {drawing.box.x + rect.x / density, drawing.box.y + rect.y / density, rect.width / density,
                   rect.height / density};
}

/// Cuts the job's drawing to its ink. False if the ink runs off the image.
bool trim(const Job& job) {
    // A box from the file is kept as it stands, even where the picture is blank or cut off by it.
    if (job.entry->box) return true;
    const Image& image = job.drawing->image;
    const TexelRect ink = findInk(image);
    if (ink.width == 0) throw std::runtime_error(fmt::format("'{}' draws nothing", job.entry->id));
    // Ink on the outermost texels may have been cut off there. Answering false keeps the job for a
    // pass with a wider margin.
    if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == image.width || ink.y + ink.height == image.height) {
        return false;
    }
    // A clear rim lets filtering smooth the outline of a turned sprite.
    const int rim = job.drawing->hardEdged ? 0 : 1;
    // The test above leaves at least one clear texel on every side, so the rim lies within the
    // image. Ink at x 3 and 20 wide is cut at x 2 and 22 wide.
    crop(*job.drawing, {ink.x - rim, ink.y - rim, ink.width + 2 * rim, ink.height + 2 * rim}, job.entry->density);
    return true;
}

void measure(Document& document, std::vector<Job>& jobs) {
    std::vector<Layer> layers;
    // Jobs with a box get a layer too, though it is not measured, so that layer `i` belongs to job
    // `i`.
    for (const Job& job : jobs) layers.push_back({job.entry->id, "scale(1)"});
    const Renderer renderer(document.withLayers(layers));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].entry->box) jobs[i].ink = renderer.measure(i);
    }
}

/// Measuring does not see how far a blur spreads, so what spills is drawn again with more room.
void draw(Document& document, std::vector<Job> jobs) {
    for (int margin = kFirstMarginTexels; !jobs.empty(); margin *= kMarginGrowth) {
        std::vector<Layer> layers;
        // `frame` replaces the image on each pass, so nothing of the earlier attempt shows
        // through.
        for (const Job& job : jobs) layers.push_back(frame(job, margin));
        const Renderer renderer(document.withLayers(layers));
        for (std::size_t i = 0; i < jobs.size(); ++i) renderer.draw(i, jobs[i].drawing->image);
        // `trim` crops as well as decides, and jobs that are done drop out. Indices shift here,
        // which is why the layers are built anew for the next pass.
        std::erase_if(jobs, trim);
    }
}

void checkSlice(const Drawing& drawing) {
    if (!drawing.slice) return;
    const auto [left, top, right, bottom] = *drawing.slice;
    // Borders of 30 and 30 are refused in a box 50 wide, while borders that exactly fill it pass.
    // The check waits until after drawing because a trimmed sprite's box is not final before that.
    if (left + right > drawing.box.width || top + bottom > drawing.box.height) {
        throw std::runtime_error(fmt::format("the slice borders of '{}' overlap: it measures {} x {}", drawing.id,
                                             drawing.box.width, drawing.box.height));
    }
}

std::vector<Drawing> rasteriseFile(const Source& source, const std::string& css, const std::string& idPrefix,
                                   double densityScale) {
    Document document(source.svg, css);
    std::vector<SpriteEntry> entries;
    for (SpriteEntry entry : document.sprites()) {
        if (!entry.id.starts_with(idPrefix)) continue;
        // `entry` is a copy, so the document keeps the density it read.
        entry.density *= densityScale;
        entries.push_back(std::move(entry));
    }
    std::vector<Drawing> drawings;
    drawings.reserve(entries.size());  // The jobs point into it.
    std::vector<Job> jobs;
    // A loop of its own, because the jobs take the addresses of entries and `entries` must have
    // stopped growing.
    for (const SpriteEntry& entry : entries) {
        drawings.push_back({entry.id, {}, {}, entry.slice, entry.box || entry.slice});
        jobs.push_back({&entry, {}, &drawings.back()});
    }
    measure(document, jobs);
    draw(document, jobs);
    std::ranges::for_each(drawings, checkSlice);
    return drawings;
}

}  // namespace

std::vector<Drawing> rasterise(const std::vector<Source>& sources, const std::string& css, const std::string& idPrefix,
                               double densityScale) {
    std::vector<Drawing> pack;
    std::map<std::string, std::string> sourceOfId;
    for (const Source& source : sources) {
        try {
            for (Drawing& drawing : rasteriseFile(source, css, idPrefix, densityScale)) {
                // `emplace` leaves an existing entry alone, so `first` still names the earlier
                // source. The throw is caught below and gains the present file's name: `b.svg:
                // 'coin' is already a sprite of a.svg`.
                if (const auto [first, isNew] = sourceOfId.emplace(drawing.id, source.name); !isNew) {
                    throw std::runtime_error(fmt::format("'{}' is already a sprite of {}", drawing.id, first->second));
                }
                pack.push_back(std::move(drawing));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.name, error.what()));
        }
    }
    return pack;
}

}  // namespace mire::bake
