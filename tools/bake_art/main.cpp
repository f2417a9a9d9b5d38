/*
 * Turns the command line into one of three jobs: a pack, a contact sheet or a single icon. Each
 * reads its SVG files, rasterises them through `rasteriseFiles` and hands the drawings to a
 * writer. `run` answers false for arguments it cannot match, which makes `main` print the usage,
 * while failures on the way arrive there as exceptions. Both end with exit status 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "bake_art/canvas.h"
#include "bake_art/contact_sheet.h"
#include "bake_art/pack_files.h"
#include "bake_art/rasterise.h"

namespace mire::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage: bake_art --pack OUT.json [--page-texels N] FILE.svg...
       bake_art --sheet OUT.png PACK_FOLDER_OR_FILE [ID_PREFIX]
       bake_art --icon OUT.png TEXELS FILE.svg ID
)";

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The nearest `style.css` in the folders above `source`; empty if there is none.
std::string styleFor(const fs::path& source) {
    // For `/art/ui/coin.svg` this tries `/art/ui`, then `/art`, then `/`. The root has no relative
    // path, which ends the loop.
    for (fs::path folder = fs::absolute(source); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (const fs::path style = folder / "style.css"; fs::exists(style)) return readFile(style);
    }
    return {};
}

std::vector<std::string> svgFilesAt(const std::string& folderOrFile) {
    // A path that is not a folder is passed on unchecked, and `readFile` reports it if it cannot
    // be opened.
    if (!fs::is_directory(folderOrFile)) return {folderOrFile};
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOrFile)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path().string());
    }
    // A directory is listed in no particular order, so sorting keeps the drawings in the same
    // order from run to run.
    std::ranges::sort(files);
    return files;
}

std::vector<Drawing> rasteriseFiles(std::span<const std::string> files, const std::string& idPrefix,
                                    double densityScale = 1) {
    // `files.front()` below needs at least one file. The style sheet found for that first file
    // serves all of them.
    if (files.empty()) return {};
    std::vector<Source> sources;
    for (const std::string& file : files) sources.push_back({file, readFile(file)});
    return rasterise(sources, styleFor(files.front()), idPrefix, densityScale);
}

/// Writes the square sprite `id` of `file` as a PNG of `texels` a side, drawn afresh at that size as a desktop's
/// menu shows it, rather than scaled from the game's texels.
void writeIcon(const std::string& pngPath, int texels, const std::string& file, const std::string& id) {
    const auto draw = [&](double densityScale) {
        for (Drawing& drawing : rasteriseFiles(std::span(&file, 1), id, densityScale)) {
            // The id was passed on as a prefix, so asking for `coin` may also bring `coin_big`.
            // Only an exact match will do.
            if (drawing.id == id) return std::move(drawing.image);
        }
        throw std::runtime_error(fmt::format("{} has no sprite '{}'", file, id));
    };
    const Image natural = draw(1);
    if (natural.width != natural.height) throw std::runtime_error(fmt::format("'{}' is not square", id));
    Image icon = draw(static_cast<double>(texels) / natural.width);
    // Scaling the density does not always scale the image alike. A sprite trimmed to 62 texels of
    // ink plus a rim of 1 on both sides is 64 wide. Asked for 256, it is drawn at 4 times the
    // density and comes to 248 + 2 = 250, which is refused.
    if (icon.width != texels || icon.height != texels) {
        throw std::runtime_error(fmt::format("'{}' cannot be drawn {} texels a side", id, texels));
    }
    if (cairo_surface_write_to_png(surfaceOf(icon).get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", pngPath));
    }
}

/// False if the arguments make no sense.
bool run(std::span<const std::string> args) {
    // This form is tested before the plain `--pack` below, which would take `--page-texels` and
    // its number for SVG files.
    if (args.size() >= 5 && args[0] == "--pack" && args[2] == "--page-texels") {
        const int pageTexels = std::stoi(args[3]);
        if (pageTexels < 64 || pageTexels > kMaxPageTexels) return false;
        writePack(rasteriseFiles(args.subspan(4), {}), args[1], pageTexels);
        return true;
    }
    if (args.size() >= 3 && args[0] == "--pack") {
        writePack(rasteriseFiles(args.subspan(2), {}), args[1]);
        return true;
    }
    if (args.size() == 5 && args[0] == "--icon") {
        const int texels = std::stoi(args[2]);
        if (texels < 1 || texels > kMaxSpriteTexels) return false;
        writeIcon(args[1], texels, args[3], args[4]);
        return true;
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--sheet") {
        // Without a prefix the empty string is passed, and every id begins with that.
        writeContactSheet(rasteriseFiles(svgFilesAt(args[2]), args.size() == 4 ? args[3] : ""), args[1]);
        return true;
    }
    return false;
}

}  // namespace
}  // namespace mire::bake

int main(int argc, char** argv) {
    try {
        if (mire::bake::run(std::vector<std::string>(argv + 1, argv + argc))) return 0;
        fmt::print(stderr, "{}", mire::bake::kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_art: {}\n", error.what());
    }
    return 1;
}
