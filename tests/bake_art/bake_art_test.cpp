/*
 * Takes small SVG texts through the art baker's stages: rasterising to drawings, packing drawings
 * onto pages and writing a pack to disk. The packing test goes round the rasteriser and fills each
 * drawing with a number of its own, so that a texel tells which drawing it came from. The writing
 * test reads its files back and unpacks a page, which checks the format as well as the picture.
 */
#include <gmock/gmock.h>
#include <unistd.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake_art/atlas.h"
#include "bake_art/pack_files.h"
#include "bake_art/rasterise.h"

namespace mire::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Source source(const std::string& body, const std::string& name = "a.svg") {
    return {name, "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>"};
}

// Only the first sprite is returned, even if `body` draws several.
Drawing drawOne(const std::string& body, const std::string& css = {}) { return rasterise({source(body)}, css).at(0); }

// An array, because `ElementsAre` needs a container to walk through.
std::array<double, 4> numbers(const Box& box) { return {box.x, box.y, box.width, box.height}; }

// Binary mode keeps compressed bytes as they are. A file that can't be opened gives an empty
// string.
std::string contents(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Drawing solid(int width, int height, std::uint32_t colour) {
    Drawing drawing;
    drawing.image = Image(width, height);
    std::ranges::fill(drawing.image.texels, colour);
    drawing.hardEdged = true;
    return drawing;
}

// The second, much larger group must not widen the first one's box, and the stroke comes only from
// the separate style sheet.
TEST(ArtBaker, CutsEachSpriteToItsOwnStyledInk) {
    const Drawing drawing = drawOne(
        "<g id='small' data-density='2'><rect class='ink' opacity='.5' x='-30' y='-20' width='40' height='10'/></g>"
        "<g id='large'><circle r='200'/></g>",
        ".ink { stroke: red; stroke-width: 6 }");
    // Half the stroke, then a clear rim of one texel.
    EXPECT_THAT(numbers(drawing.box), ElementsAre(-33.5, -23.5, 47, 17));
    // 47 units at a density of 2 give 94 texels. Column 0 is the clear rim, and column 1 is the
    // first of the stroke: red at half opacity, premultiplied, so alpha and red are both 0x80.
    EXPECT_EQ(drawing.image.width, 94);
    EXPECT_EQ(drawing.image.at(0, 10), 0u);
    EXPECT_EQ(drawing.image.at(1, 10), 0x80800000u);
}

TEST(ArtBaker, KeepsTheWholeOfABlur) {
    const Drawing drawing =
        drawOne("<filter id='soft' x='-2' y='-2' width='5' height='5'><feGaussianBlur stdDeviation='10'/></filter>"
                "<g id='glow'><circle r='20' filter='url(#soft)'/></g>");
    // The circle alone would end at -20, so the blur has to add at least 18 units on the left. The
    // filter's region reaches to -100 and doesn't cut it. The width check asks for the same spread
    // on the right, within 2 units.
    EXPECT_LT(drawing.box.x, -38);
    EXPECT_NEAR(drawing.box.width, -2 * drawing.box.x, 2);
}

TEST(ArtBaker, NamesTheFileAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g id='a'>", "line 2"},
        {"<g id='a'><circle id='a' r='5'/></g>", "'a' is used twice"},
        {"<g id='taken'><circle r='5'/></g>", "already a sprite of good.svg"},
        {"<g id='a'><use href='#gone'/></g>", "'gone'"},
        {"<g id='a'><circle r='5' fill='url(#gone)'/></g>", "'gone'"},
        {"<g id='a'/>", "draws nothing"},
        {"<g id='a' data-box='0 0 10'/>", "data-box"},
        {"<g id='a' data-density='0'/>", "data-density"},
        {"<g id='a' data-box='0 0 10 10' data-slice='6 0 6 0'/>", "overlap"},
        {"<g id='a' data-box='0 0 5000 10'/>", "texels"},
    };
    for (const auto& [body, complaint] : cases) {
        // The good file comes first, so that "taken" is in use by the time the bad one is read;
        // the message must still name the bad one.
        const std::vector sources{source("<g id='taken'><circle r='5'/></g>", "good.svg"), source(body, "bad.svg")};
        EXPECT_THAT([&] { rasterise(sources, ""); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg: "), HasSubstr(complaint))))
            << body;
    }
}

TEST(ArtBaker, SpillsOntoMorePagesAndGivesEveryTileItsOwnGutter) {
    std::vector<Drawing> drawings{solid(kMaxSpriteTexels, 2100, 1), solid(2100, 2100, 2)};
    // Starting at 3 carries on from the colours 1 and 2 above, so the drawing at index i has
    // colour i + 1, which the corner check relies on. The sizes run from 21 × 91 to 203 × 13.
    for (int i = 3; i < 30; ++i) drawings.push_back(solid(7 * i, 100 - 3 * i, i));
    const Atlas atlas = packAtlas(drawings);
    ASSERT_EQ(atlas.pages.size(), 3u);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const auto& [pageIndex, rect] = atlas.placements[i];
        const Image& page = atlas.pages[pageIndex];
        // Neither remainder can be negative, so a sum of 0 means that both sides are multiples of
        // 8.
        EXPECT_EQ(page.width % 8 + page.height % 8, 0);
        // The outermost corners of the gutter: a neighbour that reached into one would leave its
        // own number there.
        for (const int x : {rect.x - kGutterTexels, rect.x + rect.width + kGutterTexels - 1}) {
            for (const int y : {rect.y - kGutterTexels, rect.y + rect.height + kGutterTexels - 1}) {
                ASSERT_TRUE(x >= 0 && x < page.width && y >= 0 && y < page.height);
                EXPECT_EQ(page.at(x, y), i + 1);
            }
        }
    }
}

TEST(ArtBaker, WritesWorldUnitsAndPremultipliedRgba) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / std::to_string(getpid());
    const Source sprites = source("<g id='tile' data-box='-10 -40 30 50' data-slice='1 2 3 4'><circle r='99'/></g>"
                                  "<g id='veil' data-box='0 0 8 8'><circle r='99' fill='#f00' opacity='.2'/></g>");
    writePack(rasterise({sprites}, ""), folder / "yard.json");
    const auto index = nlohmann::json::parse(contents(folder / "yard.json"));
    const std::string frame = contents(folder / "yard.0.page");
    // Both files are in memory by now, so a check that fails below leaves nothing on disk.
    std::filesystem::remove_all(folder);

    const auto& tile = index.at("sprites").at("tile");
    // 100 drawing units make one world unit and y turns to point up: x from -10 to 20 gives -0.1
    // to 0.2, and y from -40 to 10 gives -0.1 to 0.4. The bounds are thus the lowest corner, then
    // the highest. Comparing the dumped text also pins how the numbers are written.
    EXPECT_EQ(tile.at("bounds").dump(), "[-0.1,-0.1,0.2,0.4]");
    EXPECT_EQ(tile.at("slice").dump(), "[0.01,0.02,0.03,0.04]");
    // The circle of radius 99 covers the box, whose farthest corner is about 45 from the centre.
    EXPECT_TRUE(tile.contains("opaque"));
    const auto& veil = index.at("sprites").at("veil");
    EXPECT_FALSE(veil.contains("opaque"));

    const auto& page = index.at("pages").at(0);
    EXPECT_EQ(page.at("file"), "yard.0.page");
    const int width = page.at("width"), height = page.at("height");
    std::vector<std::array<std::uint8_t, 4>> texels(width * height);
    const std::size_t bytes = texels.size() * sizeof(texels[0]);
    // On failure zstd returns an error code, which doesn't equal the size, so this covers both a
    // broken frame and a page of the wrong length.
    ASSERT_EQ(ZSTD_decompress(texels.data(), bytes, frame.data(), frame.size()), bytes);
    const int x = veil.at("rect").at(0), y = veil.at("rect").at(1);
    // An opacity of 0.2 gives 0.2 × 255 = 51 for alpha, and full red premultiplied by it is 51
    // too.
    EXPECT_THAT(texels[y * width + x], ElementsAre(51, 0, 0, 51));
}

}  // namespace
}  // namespace mire::bake
