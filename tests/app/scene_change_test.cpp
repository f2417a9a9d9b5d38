// A change of scene brings its art in over several frames behind the cover, so that no frame of it runs long.
#include <map>

#include "engine/draw/graphics.h"
#include "engine/scene.h"
#include "shell/cover/transition_object.h"
#include "support/game_test.h"

namespace mire {
namespace {

TEST_F(GameTest, TheTitleScreensArtComesInBehindTheCoverAFrameAtATime) {
    open("Splash");
    Window& window = playtest->window();
    const auto opening = [] {
        const Ref<TransitionObject> cover = scene().find<TransitionObject>();
        return scene().name() == "TitleScreen" && cover && cover->mask->localScale().x > 0;
    };

    // The most pages that one frame of each scene uploaded.
    std::map<std::string, std::int64_t> mostUploads;
    int framesOwingArt = 0;
    for (int frame = 0; frame < 15 * Time::kFrameRate && !opening(); ++frame) {
        const std::int64_t before = Graphics::pagesUploaded();
        playtest->step();
        window.draw();
        std::int64_t& most = mostUploads[scene().name()];
        most = std::max(most, Graphics::pagesUploaded() - before);
        framesOwingArt += scene().name() == "TitleScreen" && Graphics::loadingArt();
    }
    ASSERT_TRUE(opening());
    EXPECT_EQ(mostUploads["Splash"], 1);
    EXPECT_EQ(mostUploads["TitleScreen"], 1);
    EXPECT_GT(framesOwingArt, 3);

    // The cover opens on a view that lacks nothing: a picture of all of it has no more to upload.
    EXPECT_FALSE(Graphics::loadingArt());
    const std::int64_t uploads = Graphics::pagesUploaded();
    Graphics::capture();
    EXPECT_EQ(Graphics::pagesUploaded(), uploads);
}

}  // namespace
}  // namespace mire
