/*
 * Builds the "Debug" page, supplies the frame that other test pages share, and registers their
 * builders by name. defineDebugScenes only records the builders; a page is built when its scene is
 * loaded. On the "Debug" page the sheet holds the DebugTools, and the blue buttons send it
 * messages by name, while the other cheats carry their own click behaviour.
 */
#include "debug/debug_scenes.h"

#include "battle/scenes/battle_scenes.h"
#include "debug/behaviour_shelf.h"
#include "debug/cheats.h"
#include "debug/screenshot_taker.h"
#include "debug/social_test_page.h"
#include "engine/physics/collider.h"
#include "minigames/mountain_desert_swamp/prototypes/older_games.h"
#include "shell/backdrop.h"
#include "shell/behaviours/click_actions.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

// Spacings of 4 and 1.25 leave gaps of 0.3 between columns and 0.2 between rows.
constexpr Vec2 kButtonSize{3.7f, 1.05f};
constexpr float kColumnSpacing = 4, kRowSpacing = 1.25f;

// Column 1 is the middle one: columns 0, 1 and 2 stand at x = -4, 0 and 4. Row 0 is at y = 2.4 and
// row 3 at 2.4 - 3.75 = -1.35.
Vec3 gridPlace(int column, int row) { return {(column - 1) * kColumnSpacing, 2.4f - row * kRowSpacing}; }

Object& addCheat(Object& sheet, const char* name, int column, int row, const char* text, ButtonColor color) {
    return addButton(sheet, name, gridPlace(column, row), {.text = text, .color = color, .size = kButtonSize});
}

void addTools(Object& sheet) {
    auto& tools = sheet.attach<DebugTools>();
    // Both images must be set before the loop below, because redraw() picks one of them.
    tools.buttonOn = "ui/buttonGreen";
    tools.buttonOff = "ui/buttonGrey";
    // `operation` is both the button's name and the message sent to the sheet, so it must match a
    // name that DebugTools receives.
    const auto addCall = [&](const char* operation, int column, int row, const char* text) -> Object& {
        return addCheat(sheet, operation, column, row, text, ButtonColor::blue)
            .with<ClickToCallFunctionOnGameObject>(sheet, operation);
    };
    // The names follow the order of the abilities' table, since `row` is also the index into it.
    for (int row = 0; const char* ability : {"Jump", "Climb", "Fly", "Swim"}) {
        const Button& button = addCall(ability, 0, row, ability).get<Button>();
        tools.buttons[row] = button.face().findInChildren<Sprite>();
        tools.buttonTexts[row] = button.label();
        // Comes after the two references are stored, because redraw() uses them. It replaces the
        // plain name with the ability's present state, and the increment here moves on to the next
        // row.
        tools.redraw(row++);
    }
    addCall("City", 2, 0, "Go to the City");
    addCall("ShowRateMessage", 2, 1, "Rating prompt");
}

void buildDebug(Scene& scene) {
    Object& sheet = addDebugSheet(scene, "Debug").with<Cheats>();
    addTools(sheet);
    addCoinPill(hud(Anchor::topRight), {-1.45f, -0.75f});

    // attach() gives back the behaviour, so its flag can be set on the spot. The XP button below
    // sets no flag, and that is what makes it give XP.
    addCheat(sheet, "giveCoins", 1, 0, "50 coins", ButtonColor::yellow).attach<ClickToLevelUp>().coins = true;
    addCheat(sheet, "giveXP", 1, 1, "500 XP in every skill", ButtonColor::yellow).with<ClickToLevelUp>();
    addCheat(sheet, "giveFlight", 1, 2, "Learn to fly", ButtonColor::yellow).attach<ClickToLevelUp>().fly = true;
    addCheat(sheet, "winTournament", 1, 3, "Win this tournament", ButtonColor::yellow).with<ClickToWinTournament>();
    addCheat(sheet, "winBattle", 2, 2, "Win the battle", ButtonColor::red).with<TemporaryBattleButton>(true);
    addCheat(sheet, "loseBattle", 2, 3, "Lose the battle", ButtonColor::red).with<TemporaryBattleButton>(false);

    // It hides the coin counters until the game is closed, so it is made only on request.
    addButton(sheet, "screenshots", gridPlace(1, 4) + Vec3{0, -0.2f},
              {.text = "Store screenshots: K takes one from now on", .color = ButtonColor::white, .size = {9, 1.05f}},
              [] { mire::scene().add("screenshotTaker").with<ScreenshotTaker>(); });
}

}  // namespace

// The title, the hint and the back button hang on the screen's edges through hud(), while the
// backdrop belongs to the scene. Without a hint the label is still made, with empty text.
void addDebugPage(Scene& scene, const std::string& title, const std::string& hint) {
    addBackdrop(scene, "farm/stage");
    addBackButton(hud(Anchor::topLeft), {kCornerInset, -kCornerInset}, "TitleScreen");
    addRibbon(hud(Anchor::top), {0, -0.75f}, title, 8);
    addLabel(hud(Anchor::bottom), "hint", {0, 0.55f}, hint, outlinedText(TextSize::kBody, {12.6f, 0.9f}));
}

// The sheet's centre is 0.6 below the page's, which leaves room for the ribbon, and places on the
// sheet are measured from there.
Object& addDebugSheet(Scene& scene, const std::string& title) {
    addDebugPage(scene, title);
    return addPanel(scene.add("page"), "sheet", {0, -0.6f}, {.size = {12.6f, 7.6f}});
}

// Must run before one of these names is loaded. The names are plain strings, repeated where scenes
// are opened, so a changed name has to be changed there too.
void defineDebugScenes() {
    Scenes::define("Debug", buildDebug);
    Scenes::define("ControllerTest", buildControllerTest);
    Scenes::define("RemoteTest", buildRemoteTest);
    Scenes::define("MovementTest", buildMovementTest);
    Scenes::define("TerrainTest", buildTerrainTest);
    Scenes::define("ItemListTest", buildItemListTest);
    Scenes::define("AvatarTest", buildAvatarTest);
    Scenes::define("InventoryPrototype", buildInventoryPrototype);
    Scenes::define("SocialTest", buildSocialTest);
    Scenes::define("BehaviourShelf", buildBehaviourShelf);
    Scenes::define("OverworldPieces", buildOverworldPieces);
    Scenes::define("BattleCanvasTest", buildBattleCanvasTest);
    // The scene's name and its builder's differ here; loading goes by the string.
    Scenes::define("MountainSpecialPrototype", buildMountainLaunchPrototype);
    Scenes::define("SwampPowerPrototype", buildSwampPowerPrototype);
    Scenes::define("SwampDefencePrototype", buildSwampDefencePrototype);
    Scenes::define("SwampHealthPrototype", buildSwampHealthPrototype);
}

}  // namespace mire
