// The mover on the real map: the transfer code's buttons where the player finds them.
#include "core/data_management.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "core/save_text.h"
#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/system/prefs.h"
#include "engine/system/system.h"
#include "support/map_walk.h"

namespace mire {
namespace {

class MoverTest : public MapWalkTest {
protected:
    /// The narrowest view, where the panel's buttons are the most crowded.
    MoverTest() { Screen::fitWindow(1024, 768); }

    /// Beside the mover, with the copy and paste buttons up, coming from `from`.
    void walkToTheMoverFrom(Cell from) {
        ASSERT_TRUE(walkTo(from));
        click("mover");
        ASSERT_TRUE(waitUntil(panelIsUp, 6));
        wait(1);
    }
    static bool panelIsUp() {
        const std::vector<std::string> now = clickable();
        return std::ranges::find(now, "pasteCode") != now.end();
    }

    void expectTheDuckAt(Vec2 spot, Worlds world) {
        EXPECT_LT(distance(duckAt(), spot), 1e-3f) << DataManagement::Vector2ToString(duckAt());
        EXPECT_EQ(OverworldGlobals::currentWorld, world);
    }
    /// Starts again from the file in the data folder, and opens the map where the progress says.
    void restart() {
        Prefs::open(dataDir.path());
        DataManagement::Load();
        open("Overworld");
        wait(0.5f);
    }
};

/// Where a press on it lands, in the world.
Rect pressArea(const Object& button) { return Rect::around(button.position().xy(), button.get<ClickArea>().size()); }

/// A mail program breaks a long code into lines.
std::string wrapped(std::string code) {
    constexpr std::size_t kLine = 76;
    for (std::size_t at = kLine; at < code.size(); at += kLine + 2) code.insert(at, "\r\n");
    return code;
}

// The map goes on under the cover until the save at full cover, and must not write its duck over the imported one.
TEST_F(MoverTest, APastedCodePutsTheDuckWhereTheCodeHasItThenAndAfterARestart) {
    const Vec2 inTheForest = WorldMap::get().areaOf(Worlds::FOREST).landing.centre();
    OverworldGlobals::duckPosition = inTheForest;
    PlayerInfo::name = "Wren";
    const std::string forestCode = wrapped(DataManagement::GetSaveDataString());

    PlayerInfo::name = "Pip";
    OverworldGlobals::duckPosition = OverworldGlobals::kStartPosition;
    open("Overworld");
    const Cell mover = placeOf(Worlds::FARM, "mover");
    walkToTheMoverFrom(mover + kLeft + kLeft + kLeft + kLeft);
    const Vec2 copiedAt = duckAt();
    click("copyCode");

    walkToTheMoverFrom(mover + kRight + kRight + kRight + kRight);
    ASSERT_GT(distance(duckAt(), copiedAt), 1) << "the duck has walked to another side";
    click("pasteCode");
    ASSERT_TRUE(until("Overworld"));
    expectTheDuckAt(copiedAt, Worlds::FARM);

    ASSERT_TRUE(waitUntil(panelIsUp, 3));
    System::setClipboard(forestCode);
    click("pasteCode");
    ASSERT_TRUE(until("Overworld"));
    expectTheDuckAt(inTheForest, Worlds::FOREST);
    EXPECT_EQ(PlayerInfo::name, "Wren");

    restart();
    expectTheDuckAt(inTheForest, Worlds::FOREST);
}

// A chat program changed one character of the checksum: the player is told, and keeps what the duck has now.
TEST_F(MoverTest, ACodeWithOneCharacterChangedIsRefusedAndTheProgressKept) {
    PlayerInfo::name = "Pip";
    PlayerInfo::coins = 1234;
    Levels::powerXP = 5000;
    std::string code = DataManagement::GetSaveDataString();
    // Base64 holds 3 bytes in 4 characters; the checksum is the 4 bytes that come 8 from the end of the data.
    const std::size_t data = (code.size() - std::ranges::count(code, '=')) * 3 / 4;
    char& inTheChecksum = code[(data - 6) * 4 / 3];
    inTheChecksum = inTheChecksum == 'A' ? 'B' : 'A';
    PlayerInfo::coins = 77;
    Levels::powerXP = 700;

    open("Overworld");
    walkToTheMoverFrom(placeOf(Worlds::FARM, "mover") + kLeft + kLeft + kLeft + kLeft);
    System::setClipboard(code);
    click("pasteCode");
    EXPECT_TRUE(scene().findNamed("invalidCode"));
    EXPECT_EQ(PlayerInfo::coins, 77);
    EXPECT_EQ(Levels::powerXP, 700);
    restart();
    EXPECT_EQ(PlayerInfo::coins, 77);
}

TEST_F(MoverTest, TheCopiedNoteLeavesThePasteAndCloseButtonsInViewAndInReach) {
    PlayerInfo::name = "Pip";
    open("Overworld");
    walkToTheMoverFrom(placeOf(Worlds::FARM, "mover") + kLeft + kLeft + kLeft + kLeft);
    click("copyCode");
    wait(0.3f);
    const Ref<Object> note = scene().findNamed("copied");
    ASSERT_TRUE(note);
    const Rect noted = note->get<Sprite>().bounds();
    const Object& buttons = *note->parent()->parent();
    for (const char* covered : {"pasteCode", "closeSpeech"}) {
        EXPECT_FALSE(noted.overlaps(pressArea(buttons.child(covered)))) << covered;
    }
    EXPECT_TRUE(Camera::main().bounds().contains(noted.max));

    System::setClipboard("not a code");
    click("pasteCode");
    EXPECT_TRUE(scene().findNamed("invalidCode")) << "the press reached the paste button";
}

}  // namespace
}  // namespace mire
