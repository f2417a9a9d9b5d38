/*
 * Writes a pack as compressed page files and a JSON index that tells where each sprite lies. The
 * drawings are placed on shared pages by `packAtlas`, and `describe` turns each placement into an
 * index entry. The index is written last, so by the time it appears the pages it names are in
 * place.
 */
#include "bake_art/pack_files.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake_art/atlas.h"

namespace mire::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kCompressionLevel = 3;

/// Whole or not at all: an interrupted build must not leave a file that looks up to date.
void writeFile(const fs::path& path, const std::string& bytes) {
    // The draft lies in the folder of the final file, so the rename stays within one file system.
    const fs::path draft = path.string() + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check after it also catches a disk that
    // filled up at the end.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    fs::rename(draft, path);
}

std::string encodePage(const Image& page) {
    std::vector<std::uint8_t> rgba(page.texels.size() * sizeof(std::uint32_t));
    auto byte = rgba.begin();
    for (const std::uint32_t argb : page.texels) {
        // Shifting gives red, green, blue, alpha whatever the machine's byte order: 0x80402010
        // becomes 40 20 10 80.
        for (const int shift : {16, 8, 0, 24}) *byte++ = static_cast<std::uint8_t>(argb >> shift);
    }
    // The bound is the largest size the compressed frame can take. The string is cut to the real
    // size afterwards.
    std::string frame(ZSTD_compressBound(rgba.size()), '\0');
    const std::size_t size = ZSTD_compress(frame.data(), frame.size(), rgba.data(), rgba.size(), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    frame.resize(size);
    return frame;
}

json inWorldUnits(std::initializer_list<double> lengthsPx) {
    json lengths = json::array();
    for (const double px : lengthsPx) lengths.push_back(px / kPxPerUnit);
    return lengths;
}

json describe(const Drawing& drawing, const Placement& placement) {
    const Box& box = drawing.box;
    const TexelRect& rect = placement.rect;
    json sprite = {{"page", placement.page},
                   {"rect", {rect.x, rect.y, rect.width, rect.height}},
                   {"bounds", inWorldUnits({box.x, -(box.y + box.height), box.x + box.width, -box.y})}};
    if (const auto& slice = drawing.slice) {
        sprite["slice"] = inWorldUnits({slice->left, slice->top, slice->right, slice->bottom});
    }
    if (std::ranges::all_of(drawing.image.texels, [](std::uint32_t argb) { return argb >> 24 == 0xff; })) {
        sprite["opaque"] = true;
    }
    return sprite;
}

}  // namespace

void writePack(const std::vector<Drawing>& drawings, const std::string& indexPath, int sharedPageTexels) {
    const fs::path path = fs::absolute(indexPath);
    fs::create_directories(path.parent_path());
    const Atlas atlas = packAtlas(drawings, sharedPageTexels);

    json index = {{"pages", json::array()}, {"sprites", json::object()}};
    for (const Image& page : atlas.pages) {
        // The number of pages listed so far names the next one: `ui.json` gets `ui.0.page`, then
        // `ui.1.page`.
        const std::string file = fmt::format("{}.{}.page", path.stem().string(), index["pages"].size());
        writeFile(path.parent_path() / file, encodePage(page));
        index["pages"].push_back({{"file", file}, {"width", page.width}, {"height", page.height}});
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        index["sprites"][drawings[i].id] = describe(drawings[i], atlas.placements[i]);
    }
    writeFile(path, index.dump() + "\n");
}

}  // namespace mire::bake
