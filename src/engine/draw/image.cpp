/*
 * Turns sprite names into shared `ImageData`. A name is looked up in one process-wide `Catalogue`,
 * which on a miss parses the JSON index of the name's pack, files its sprites and looks again.
 * Names that stay unknown get a placeholder from a map of its own, so `exists` goes on answering
 * false for them. Even a lookup can change these maps and nothing here locks them, so calls must
 * not overlap between threads.
 */
#include "engine/draw/image.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data.h"
#include "engine/draw/detail/image_data.h"
#include "engine/log.h"

namespace mire {
namespace {

using nlohmann::json;

/// A chequer of magenta and black, one unit across.
std::shared_ptr<ImageData> makePlaceholder(std::string_view name) {
    constexpr int kSide = 32, kSquare = 8;
    auto page = std::make_shared<Page>(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        // The parity of the square's column plus its row picks the colour: pixel 8 is in square
        // (1, 0), an odd sum, so black; pixel 264 is in (1, 1), so magenta.
        const std::uint8_t light = (i % kSide / kSquare + i / kSide / kSquare) % 2 ? 0 : 255;
        page->texels.insert(page->texels.end(), {light, 0, light, 255});
    }
    auto image = ImageData::filling(std::move(page), {1, 1});
    image->name = name;
    return image;
}

ImageData readSprite(std::string name, const json& sprite, const std::vector<std::shared_ptr<Page>>& pages) {
    const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
    const auto [minX, minY, maxX, maxY] = sprite.at("bounds").get<std::array<float, 4>>();
    // The order here is left, top, right, bottom, but the borders below pair left with bottom and
    // right with top. Without a slice all four are zero.
    const auto [left, top, right, bottom] = sprite.value("slice", std::array<float, 4>{});
    return {.name = std::move(name),
            .page = pages.at(sprite.at("page").get<std::size_t>()),
            .rect = {x, y, width, height},
            .bounds = {{minX, minY}, {maxX, maxY}},
            .lowBorder = {left, bottom},
            .highBorder = {right, top},
            .opaque = sprite.value("opaque", false)};
}

/// The baked sprites by name. A pack's index is read when one of its sprites is first named; it is small, and is kept.
class Catalogue {
public:
    static Catalogue& get() {
        static Catalogue catalogue;
        return catalogue;
    }

    std::shared_ptr<ImageData> find(std::string_view name) {
        if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
        // The pack is all that precedes the last slash, "ui/icons" for "ui/icons/coin"; a name
        // without a slash is its own pack. It enters the set before it is read, so an absent or
        // broken pack is tried only once, and the second lookup below ends here instead of
        // recursing for ever.
        const auto [pack, isNew] = packs_.emplace(name.substr(0, name.rfind('/')));
        if (!isNew) return nullptr;
        try {
            readPack(*pack);
        } catch (const std::exception& failure) {
            Log::error("The art pack \"{}\" cannot be read: {}", *pack, failure.what());
        }
        return find(name);
    }

    /// One for each name, so that missing images compare as others do.
    std::shared_ptr<ImageData> placeholder(std::string_view name) {
        auto& image = placeholders_[std::string(name)];
        if (!image) image = makePlaceholder(name);
        return image;
    }

private:
    void readPack(const std::string& pack) {
        const std::string path = "art/" + pack + ".json";
        if (!Assets::exists(path)) return;
        const json index = json::parse(Assets::read(path));
        // Page files are named relative to the index: "art/ui/icons.json" gives "art/ui/".
        const std::string folder = path.substr(0, path.rfind('/') + 1);

        std::vector<std::shared_ptr<Page>> pages;
        for (const json& page : index.at("pages")) {
            pages.push_back(std::make_shared<Page>(page.at("width"), page.at("height"),
                                                   folder + page.at("file").get<std::string>()));
        }
        // If an entry throws, the sprites filed before it stay usable.
        for (const auto& [id, sprite] : index.at("sprites").items()) {
            const std::string name = pack + "/" + id;
            sprites_.emplace(name, std::make_shared<ImageData>(readSprite(name, sprite, pages)));
        }
    }

    std::set<std::string> packs_;
    std::map<std::string, std::shared_ptr<ImageData>, std::less<>> sprites_, placeholders_;
};

}  // namespace

Image::Image(std::string_view name) {
    if (name.empty()) return;
    data_ = Catalogue::get().find(name);
    if (data_) return;
    Log::error("There is no image \"{}\"", name);
    data_ = Catalogue::get().placeholder(name);
}

bool Image::exists(std::string_view name) { return Catalogue::get().find(name) != nullptr; }

const std::string& Image::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Rect Image::bounds() const { return data_ ? data_->bounds : Rect{}; }

}  // namespace mire
