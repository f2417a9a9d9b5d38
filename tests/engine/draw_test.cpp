/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours they
 * should have. Most tests build objects with add and pass places and colours to shows, which steps
 * the game, captures the picture and reports the first place that differs. Others count draw calls
 * or texture bytes instead. Places are in world units, with the camera looking at ten by ten of
 * them.
 */
#include "engine/camera.h"
#include "engine/draw/fill.h"
#include "engine/draw/graphics.h"
#include "engine/draw/label.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite_mask.h"
#include "engine/system/window.h"
#include "support/engine_test.h"

namespace mire {
namespace {

// A default Color is opaque white, which is why kWhite has no values.
constexpr Color kBlack{0, 0, 0}, kWhite{}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};
// Larger than the whole view, so a Fill of this size covers it wherever a test puts it.
constexpr Vec2 kAll{40, 40};

/// Two units across: red and green below, blue and white above.
Texture quarters() {
    constexpr int kSide = 16;
    std::vector<Color> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Rows run from the bottom up, so the first half of them makes the lower quarters.
            pixels.push_back(y < kSide / 2 ? (x < kSide / 2 ? kRed : kGreen) : (x < kSide / 2 ? kBlue : kWhite));
        }
    }
    // Sixteen pixels at eight to the unit make two units. Placed at the origin, each quarter is
    // one unit square, and (0.5, 0.5) lies in the white one.
    Texture texture(kSide, kSide, kSide / 2);
    texture.setPixels(pixels);
    return texture;
}

/// A black view of 10 by 10 units about the origin.
class DrawTest : public EngineTest {
protected:
    // Ten units over 400 pixels give 40 pixels to the unit.
    static constexpr int kSide = 400;

    // The window member is built before this body runs, so it is already there when the camera is
    // used.
    DrawTest() { Camera::main().backgroundColor = kBlack; }

    static Object& add(Vec3 position = {}) { return scene().add("thing", position); }
    static int drawCalls() { return Graphics::drawFrame(kSide, kSide); }

    /// Steps a frame, and checks the colour that the picture has at each place, in units from its middle.
    testing::AssertionResult shows(std::initializer_list<std::pair<Vec2, Color>> expected, float tolerance = 0.02f) {
        // Each call moves the game on by one frame, so anything that runs on time changes between
        // two checks.
        step();
        const Picture picture = Graphics::capture(kSide, kSide);
        for (const auto& [place, color] : expected) {
            // Picture rows run downwards while y runs up. (-5, 5) is column 0, row 0, and (0,
            // -4.99) falls in the last row, 399. x has to stay below 5 and y above -5, or the
            // index leaves the picture.
            const int column = floorToInt((place.x + 5) * kSide / 10), row = floorToInt((5 - place.y) * kSide / 10);
            const std::uint8_t* rgb = &picture.rgb[(row * kSide + column) * Picture::kChannels];
            const Color found = Color::bytes(rgb[0], rgb[1], rgb[2]);
            // The distance is taken over all three channels together, so small errors in each of
            // them add up.
            if (Vec3(found.r - color.r, found.g - color.g, found.b - color.b).length() <= tolerance) continue;
            return testing::AssertionFailure()
                   << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f}", place.x, place.y, found.r, found.g, found.b);
        }
        return testing::AssertionSuccess();
    }

    Window window{{.width = kSide, .height = kSide, .offscreen = true}};
};

TEST_F(DrawTest, SmallerZIsInFrontThenWhatWasMadeLater) {
    // Red and green share z 0, so green covers red for being made later; blue at z 1 lies behind
    // both.
    Fill& first = add().attach<Fill>(kAll, kRed);
    add().with<Fill>(Vec2{2, 2}, kGreen);
    add({0, 0, 1}).with<Fill>(kAll, kBlue);
    add({0, 0, -11}).with<Fill>(kAll, kWhite);  // behind the camera
    EXPECT_TRUE(shows({{{0, 0}, kGreen}, {{3, 0}, kRed}}));

    first.setEnabled(false);
    EXPECT_TRUE(shows({{{3, 0}, kBlue}}));
    first.setEnabled(true);
    // Switching a Fill off and on again does not make it newer: green still covers it.
    EXPECT_TRUE(shows({{{0, 0}, kGreen}, {{3, 0}, kRed}}));
    // Even a hundredth of a unit nearer outweighs the order of making.
    first.object().setPosition({0, 0, -0.01f});
    EXPECT_TRUE(shows({{{0, 0}, kRed}}));
}

TEST_F(DrawTest, SpritesMirrorAndTurn) {
    const struct {
        const char* name;
        std::function<void(Sprite&)> change;
        Color topRight;
    } cases[] = {
        {"as it is", [](Sprite&) {}, kWhite},
        {"flipX", [](Sprite& s) { s.flipX = true; }, kBlue},
        {"flipY", [](Sprite& s) { s.flipY = true; }, kGreen},
        {"negative scale", [](Sprite& s) { s.object().scaled(-1, 1); }, kBlue},
        {"half a turn about y",
         [](Sprite& s) {
             s.object().setLocalAngles({0, 180, 0});
         },
         kBlue},
        {"quarter turn", [](Sprite& s) { s.object().rotated(90); }, kGreen},
        {"turned camera", [](Sprite&) { Camera::main().object().rotated(90); }, kBlue},
    };
    // The place sampled is always the top right quarter; the one at x 1.2 is just outside the
    // sprite and shows that its size is unchanged. The turned camera has to stay the last case, as
    // nothing turns it back. Turning the camera left turns the picture right, which brings the
    // blue top left quarter there.
    for (const auto& [name, change, topRight] : cases) {
        Sprite& sprite = add().attach<Sprite>(quarters());
        change(sprite);
        EXPECT_TRUE(shows({{{0.5f, 0.5f}, topRight}, {{1.2f, 0.5f}, kBlack}})) << name;
        // Otherwise this sprite would still be in the picture of the next case.
        sprite.object().destroy();
    }
}

TEST_F(DrawTest, SlicesKeepTheirCornersTilesRepeatAndIconsFit) {
    // The box reaches from -4 to 4 and from 1.5 to 4.5. Just inside its corner is black because of
    // the rounding, while (3.7, 4.45) is white: a corner stretched along with the box would leave
    // that place empty.
    add({0, 3}).with<Sprite>("ui/rounded", Vec2{8, 3});
    EXPECT_TRUE(
        shows({{{3.98f, 4.48f}, kBlack}, {{3.7f, 4.45f}, kWhite}, {{-3.9f, 1.8f}, kWhite}, {{4.1f, 3}, kBlack}}));

    // Tiles two units wide start at the left edge, -2.5. The place at 2.3 is 4.8 units in, so 0.8
    // into the third tile, and red; the tile is cut off at 2.5.
    Sprite& tiles = add({0, -1}).attach<Sprite>(quarters(), Vec2{5, 2}, DrawMode::tiled);
    EXPECT_TRUE(shows({{{-2, -1.5f}, kRed}, {{1, -0.5f}, kWhite}, {{2.3f, -1.5f}, kRed}, {{2.7f, -1.5f}, kBlack}}));
    // Three units are one and a half tiles, so red and green change places while the area covered
    // stays the same.
    tiles.scroll.x = -3;
    EXPECT_TRUE(shows({{{-2, -1.5f}, kGreen}, {{-2.7f, -1.5f}, kBlack}, {{2.3f, -1.5f}, kGreen}}));

    const Rect icon = add().attach<Sprite>("items/mallet", Vec2{3, 3}, DrawMode::fitted).bounds();
    // A fitted image keeps its shape, so its longer side alone has to reach 3.
    EXPECT_NEAR(icon.centre().length(), 0, 1e-4);
    EXPECT_NEAR(std::max(icon.size().x, icon.size().y), 3, 1e-4);
}

TEST_F(DrawTest, TintsMultiplyAndFollowTheHierarchy) {
    add({0, 0, 1}).with<Fill>(kAll, kBlue);
    Object& outer = add().with<TintGroup>(Color{1, 0, 1});
    Object& inner = outer.add("inner").with<TintGroup>(kWhite.withAlpha(0.5f));
    Sprite& sprite = inner.add("sprite").attach<Sprite>("ui/pixel", Color{1, 1, 0});
    // Magenta times yellow is red, and half of it over blue gives (0.5, 0, 0.5).
    EXPECT_TRUE(shows({{{0, 0}, {0.5f, 0, 0.5f}}}));
    EXPECT_EQ(sprite.shownColor(), kRed.withAlpha(0.5f));

    // Under outer directly, the sprite loses the half alpha of inner but keeps the magenta.
    sprite.object().setParent(outer);
    EXPECT_TRUE(shows({{{0, 0}, kRed}}));
    outer.get<TintGroup>().remove();
    EXPECT_TRUE(shows({{{0, 0}, {1, 1, 0}}}));
    sprite.material.color = kGreen;
    sprite.additive = true;
    // The yellow sprite through a green material is green, and added to the blue behind it makes
    // cyan.
    EXPECT_TRUE(shows({{{0, 0}, {0, 1, 1}}}));
}

TEST_F(DrawTest, MasksCutByAlphaAndKeepToTheirScope) {
    // This fill and the white one below belong to no MaskGroup, so they show through the disc
    // alone.
    add({0, 0, 3}).attach<Fill>(kAll, kRed).masking = Masking::inside;
    add({-3, 0}).scaled(2).with<SpriteMask>("ui/disc");
    Object& bar = add({3, 0, 2}).with<MaskGroup>(Masking::inside).with<SpriteMask>("ui/pixel", Vec2{2, 2});
    bar.add("fill").with<Fill>(kAll, kGreen);
    // Covers what lies below y -0.5. It is in front of the bar, yet (3, -0.7) stays green, because
    // the bar's mask opens nothing outside its own group.
    add({0, -10, 1}).attach<Fill>(Vec2{20, 19}, kWhite).masking = Masking::inside;
    EXPECT_TRUE(shows(
        {{{-3, 0}, kRed}, {{-3.9f, 0.9f}, kBlack}, {{-3, -0.7f}, kWhite}, {{3, -0.7f}, kGreen}, {{0, 0}, kBlack}}));

    // The disc does not cut this cover, as it is not in the group. The hole shows whatever is
    // behind: the green bar at 0.7, and black at 1.3, where the bar's mask has ended at y 1.
    Object& cover = add().with<MaskGroup>(Masking::outside).with<Fill>(kAll, kBlue);
    Object& hole = cover.add("hole", {3, 1}).with<SpriteMask>("ui/pixel");
    EXPECT_TRUE(shows({{{-3, 0}, kBlue}, {{3, 0}, kBlue}, {{3, 0.7f}, kGreen}, {{3, 1.3f}, kBlack}}));
    // A mask without any area cuts nothing, so the cover closes.
    hole.scaled(0);
    EXPECT_TRUE(shows({{{3, 0.7f}, kBlue}}));
}

TEST_F(DrawTest, ScopesStayApartWhenThereAreMoreThanStencilValues) {
    // An eight-bit stencil has 255 values besides zero, so 256 groups must use one twice. The
    // first group stands alone on the left and the last, green one is on top on the right; if
    // their masks were mixed up, green would also show on the left.
    for (int i = 0; i < 256; ++i) {
        const Color color = i == 255 ? kGreen : kRed;
        add({i == 0 ? -3.f : 3.f, 0})
            .with<MaskGroup>(Masking::inside)
            .with<SpriteMask>("ui/pixel")
            .with<Fill>(kAll, color);
    }
    EXPECT_TRUE(shows({{{-3, 0}, kRed}, {{3, 0}, kGreen}}));
}

TEST_F(DrawTest, AMissingImageIsAnErrorAndAPlaceholderButAnEmptyOneIsNothing) {
    EXPECT_TRUE(Image::exists("ui/coin"));
    EXPECT_FALSE(Image::exists("ui/nothing") || Image::exists("nowhere"));
    // An empty Image draws nothing and reports nothing, though it has been given a size.
    add({3, 0}).with<Sprite>(Image(), Vec2{2, 2});
    add().scaled(4).with<Sprite>("ui/nothing");
    expectError("ui/nothing");
    EXPECT_TRUE(shows({{{-1.5f, 1.5f}, {1, 0, 1}}, {{3, 0}, kBlack}}));
}

TEST_F(DrawTest, MeshesRepeatOneSpriteOfAPackAndGradientsRunDownwards) {
    add({0, 0, 1}).with<Fill>(Vec2{10, 10}, kRed, kGreen, kBlue);
    // Halfway between the red top and the green middle the two are mixed evenly.
    EXPECT_TRUE(shows({{{0, 2.5f}, {0.5f, 0.5f, 0}}, {{0, -4.99f}, kBlue}}));

    add({0, 0, 0.5f}).with<Fill>(kAll, kBlack);
    Mesh& mesh = add().attach<Mesh>("ui/disc");
    // Texture coordinates are half the position, so the disc repeats every two units. (-3, -3) and
    // (1, -3) are centres of discs, (-2, -2) is where the corners of four meet, and (3, 3) is
    // outside the triangle.
    for (const Vec2 corner : {Vec2{-4, -4}, Vec2{4, -4}, Vec2{-4, 4}})
        mesh.vertices.push_back({corner, corner / 2, kRed});
    mesh.triangles = {0, 2, 1};
    EXPECT_TRUE(shows({{{-3, -3}, kRed}, {{1, -3}, kRed}, {{-2, -2}, kBlack}, {{3, 3}, kBlack}}));

    // There are three vertices, so index 3 does not exist: the mesh is reported and left out.
    mesh.triangles = {0, 1, 3};
    EXPECT_TRUE(shows({{{-3, -3}, kBlack}}));
    expectError("vertex");
}

TEST_F(DrawTest, BlursSoftenWhatTheyShouldAndNoMore) {
    Sprite& sprite = add().scaled(4).attach<Sprite>(quarters());
    add({0, 4, -2}).with<Fill>(Vec2{1, 1}, kRed);
    // The first place lies 0.3 units left of the border between red and green and has to change
    // with a blur. The next two are deep inside their quarters and must not. The last is near the
    // corner of the small square, which is in front of the blur.
    const auto expectEdge = [&](Color color, float tolerance) {
        EXPECT_TRUE(
            shows({{{-0.3f, -3}, color}, {{-2, -2}, kRed}, {{2, 2}, kWhite}, {{0.45f, 3.55f}, kRed}}, tolerance));
    };
    // More red than green, since the place is on the red side; the wide tolerance leaves the exact
    // spread of the blur open.
    constexpr Color kMixed{0.7f, 0.3f, 0};
    expectEdge(kRed, 0.02f);
    sprite.material = {.size = 40};
    expectEdge(kMixed, 0.2f);
    sprite.material = {.angle = 30};
    expectEdge(kMixed, 0.2f);
    // Clears the sprite's own blur, so the mixing below can come from the ViewBlur alone.
    sprite.material = {};
    // Lies between the sprite at 0 and the small square at -2, so it softens the first and leaves
    // the second sharp.
    add({0, 0, -1}).with<ViewBlur>(20.f);
    expectEdge(kMixed, 0.2f);
}

TEST_F(DrawTest, AViewBlurCountsEveryPixelOfThinLines) {
    // A black line in every fourth column of pixels, which a blur must spread into an even grey.
    std::vector<Color> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) pixels.push_back(x % 4 == 0 ? kBlack : kWhite);
    }
    // At 40 pixels to the unit the texture fills the view pixel for pixel, so the lines reach the
    // blur unscaled.
    Texture lines(kSide, kSide, kSide / 10.f);
    lines.setPixels(pixels);
    add().with<Sprite>(lines);
    add({0, 0, -1}).with<ViewBlur>(12.f);
    constexpr Color kThreeQuarters{0.75f, 0.75f, 0.75f};
    // One black pixel in four leaves three quarters of white. Columns 200 and 240, sampled here,
    // are black lines before the blur, so a blur that skipped pixels would stand out.
    EXPECT_TRUE(
        shows({{{0, 0}, kThreeQuarters}, {{1.02f, -2.5f}, kThreeQuarters}, {{-3.1f, 1.7f}, kThreeQuarters}}, 0.08f));
}

TEST_F(DrawTest, ARenderTextureTakesItsSubtreeOutOfTheViewAndCanBeCopied) {
    Object& studio = add({3, 3}).with<RenderTexture>(64, 64, 32.f);
    Sprite& model = studio.attach<Sprite>(quarters());
    const Texture& live = studio.get<RenderTexture>().texture();
    Texture still(32, 32, 16);
    // No frame has been drawn yet, so the copy needs the live texture to be rendered on demand.
    still.copyFrom(live);
    add().with<Sprite>(live);
    add({-3, 0}).with<Sprite>(still);
    // The model's own place at (3, 3) stays black, as the model appears only where its texture is
    // shown.
    EXPECT_TRUE(shows({{{3.5f, 3.5f}, kBlack}, {{0.5f, 0.5f}, kWhite}, {{-2.5f, -0.5f}, kGreen}}));
    model.color = kGrey;
    // The live texture follows the model's new colour; the copy keeps the old picture.
    EXPECT_TRUE(shows({{{0.5f, 0.5f}, kGrey}, {{-2.5f, 0.5f}, kWhite}}));
}

TEST_F(DrawTest, ShakeMovesTheWorldButNotWhatHangsOnTheCamera) {
    add({-2, 0}).with<Fill>(Vec2{0.1f, 0.1f}, kRed);
    Camera::main().object().add("hud", {4.5f, 0, 1}).with<Fill>(Vec2{0.1f, 0.1f}, kGreen);
    Camera::main().shake({2, 2}, 10);
    step();
    Camera::main().setEnabled(false);  // holds the shake where it is
    const Vec2 shake = Camera::main().shakeOffset();
    // A smaller shake could leave the little square over its old place, which the check for black
    // below relies on being empty.
    ASSERT_GT(shake.length(), 0.2f);
    // A camera moved by the shake shifts the world the opposite way, while its child hud keeps its
    // place in the picture.
    EXPECT_TRUE(shows({{Vec2{-2, 0} - shake, kRed}, {{-2, 0}, kBlack}, {{4.5f, 0}, kGreen}}));
}

TEST_F(DrawTest, OnePageIsOneDrawCallAndWhatCannotBeSeenIsNone) {
    for (int i = 0; i < 50; ++i) {
        // Two images, with every third sprite blended normally and the others added, still have to
        // go out in one call.
        add({i * 0.1f, 0}).attach<Sprite>(i % 2 ? "fx/spark" : "fx/star").additive = i % 3;
        add({100, 0}).with<Sprite>("fx/bomb");
        add().with<Sprite>("fx/bomb", kWhite.withAlpha(0));
    }
    // drawCalls draws without moving the game on, so the new objects get their step first.
    step();
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(DrawTest, ACullGroupHidesItsSubtreeOnlyWhileItsAreaIsOutOfView) {
    Object& patch = add({100, 0}).with<CullGroup>();
    // The offsets cancel, so this stands at the origin, in full view, while its group is 100 units
    // away. It is hidden because the group's area does not reach it.
    Object& stray = patch.add("stray", {-100, 0}).with<Fill>(Vec2{1, 1}, kRed);
    EXPECT_TRUE(shows({{{0, 0}, kBlack}}));
    // Changing the parent keeps the place in the world, so the square is still at the origin, now
    // without a group to hide it.
    stray.setParent(nullptr);
    EXPECT_TRUE(shows({{{0, 0}, kRed}}));
    stray.setParent(patch);
    // Measures the area again with the stray in it, which brings the group into view.
    patch.get<CullGroup>().fit();
    EXPECT_TRUE(shows({{{0, 0}, kRed}}));
    patch.destroy();
    EXPECT_TRUE(shows({{{0, 0}, kBlack}}));
}

TEST_F(DrawTest, PagesLeaveWithTheLastSceneThatShowsThemBeforeTheNextLoadsItsOwn) {
    const auto bytesAfter = [&](float seconds) {
        wait(seconds);
        // Textures are counted after a drawn frame, so that what the scene shows has been loaded.
        drawCalls();
        return Graphics::textureBytes();
    };
    add().with<Sprite>("ui/coin");
    const std::size_t uiOnly = bytesAfter(0.1f);
    add().with<Sprite>("fx/bomb");
    const std::size_t both = bytesAfter(0.1f);
    add().with<Sprite>(quarters());
    ASSERT_GT(bytesAfter(0.1f), both);

    // What the next scene's first picture shows stays; the rest goes before anything of its own comes.
    load([](Scene& next) { next.add("coin").with<Sprite>("ui/coin"); }, "Next");
    EXPECT_EQ(bytesAfter(0.1f), uiOnly);
    add().with<Sprite>("fx/bomb");
    EXPECT_EQ(bytesAfter(0.1f), both);
    // The figure must not creep up or fall while the scene stays the same.
    EXPECT_EQ(bytesAfter(5), both);
}

TEST_F(DrawTest, ALabelsLettersOutlineAndTagsKeepTheirOwnColours) {
    const TextStyle style{.size = 6, .color = kRed, .outline = 0.3f, .outlineColor = kBlue};
    Label& label = add().attach<Label>("I<#00FF00>I", style);
    // The two letters are alike and centred together, so each stem is a quarter of the width from
    // the middle.
    const float stem = label.textSize().x / 4;
    EXPECT_TRUE(shows({{{-stem, 0}, kRed}, {{stem, 0}, kGreen}, {{-stem - 0.55f, 0}, kBlue}}));

    label.color = kWhite.withAlpha(0.5f);
    label.visibleCharacters = 1;
    // The first letter stays where it was: hiding the second does not centre the text anew. Half
    // alpha applies to the outline too, giving half blue.
    EXPECT_TRUE(shows({{{-stem, 0}, kGrey}, {{stem, 0}, kBlack}, {{-stem - 0.55f, 0}, Color{0, 0, 0.5f}}}));
}

TEST_F(EngineTest, VisibilityIsToldWithoutDrawing) {
    struct Watcher : VisibilityWatcher {
        void onBecameVisible() override { events += "in "; }
        void onBecameInvisible() override { events += "out "; }
        std::string events;
    };
    Object& coin = scene().add("coin").with<Sprite>("ui/coin").with<Watcher>();
    // The coin comes down from far above, crosses the view and leaves below. Starting out of sight
    // is not an event, so there is one "in" and one "out".
    for (const float y : {20.f, 5.2f, 0.f, -5.5f, -9.f}) {
        coin.setPosition({0, y});
        step();
    }
    EXPECT_EQ(coin.get<Watcher>().events, "in out ");
}

}  // namespace
}  // namespace mire
