#include <cstdlib>

#include "core/data_management.h"
#include "core/items.h"
#include "core/player_info.h"
#include "engine/draw/video.h"
#include "engine/input/feed.h"
#include "engine/physics/pointer.h"
#include "engine/system/system.h"
#include "menus/save_buttons.h"
#include "menus/start/start_scenes.h"
#include "menus/start/start_up.h"
#include "shell/widgets/pop_up.h"
#include "support/engine_test.h"

namespace mire {
namespace {

class StartTest : public EngineTest {
protected:
    StartTest() {
        Scenes::define("Splash", buildSplash);
        Scenes::define("LanguageSelect", buildLanguageSelect);
        Scenes::define("TitleScreen", buildTitleScreen);
        // An empty scene will do, since the tests only look at whether its name is reached.
        Scenes::define("DuckDesigner", [](Scene&) {});
        Scenes::define("Overworld", [](Scene& scene) {
            Object& buttons = scene.add("transferButtons");
            addCopyCodeButton(buttons, {-2.5f, 0}, {4, 1.12f});
            addPasteCodeButton(buttons, {2.5f, 0}, {4, 1.12f});
        });
    }

    // A null unsets the variable instead of leaving it alone, so nothing from the calling shell or
    // from the case before leaks in. An empty string is set as such, which is a different case
    // from unset. All three must be in place before the load, because the startup scene picks the
    // language from them.
    void startIn(const char* locale, const char* messages = nullptr, const char* all = nullptr) {
        const auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
        put("LANG", locale);
        put("LC_MESSAGES", messages);
        put("LC_ALL", all);
        load(buildStartup, "Startup");
    }
    // The name alone is not enough: a click sent while the transition still runs would not meet a
    // settled scene. Gives up and returns false after 8 seconds.
    bool reaches(const std::string& name) {
        return waitUntil([&] { return scene().name() == name && !Transition::currentlyTransitioning; }, 8);
    }
    // Needs an object of that name in the current scene. The pointer is moved first so that press
    // and release both land on it, and the wait gives whatever the click opens or closes time to
    // do so.
    void click(std::string_view name) {
        InputFeed::mouseMove(Pointer::pixelOver(*scene().findNamed(name)).value());
        InputFeed::mouseButton(MouseButton::left, true);
        InputFeed::mouseButton(MouseButton::left, false);
        wait(0.4f);
    }
    void startWithADuck() {
        startIn("en_GB");
        // Set before the title screen appears. With a name the start button leads to Overworld; in
        // the first test, which sets none, it leads to DuckDesigner.
        PlayerInfo::name = "Pip";
        ASSERT_TRUE(reaches("TitleScreen"));
    }
};

TEST_F(StartTest, ANewPlayerPassesTheSplashAndIsSentToTheDesigner) {
    startIn("de_DE");
    EXPECT_EQ(Translator::language, Translator::Language::german);
    ASSERT_TRUE(reaches("Splash"));
    ASSERT_TRUE(reaches("TitleScreen"));
    // With no save there is nothing to confirm, so a notice opens instead of the question. It has
    // to be closed with okay before start can be pressed.
    click("clearSave");
    EXPECT_TRUE(scene().findNamed("nothingToClear"));
    click("okay");
    click("start");
    EXPECT_TRUE(reaches("DuckDesigner"));
}

// As for the system's own programs, LC_ALL comes before LC_MESSAGES, and that before LANG; an empty one is skipped.
TEST_F(StartTest, TheFirstStartSpeaksTheLanguageOfTheSystemsMessages) {
    struct Case {
        const char *lang, *messages, *all;
        Translator::Language language;
    };
    using enum Translator::Language;
    for (const Case& each : {
             // LC_ALL wins here, so German beats the English of LANG. In the next case LC_ALL is
             // empty and skipped, and LC_MESSAGES gives French. A "C" or "POSIX" is not skipped:
             // it settles on English even where LANG names another language.
             Case{"en_GB.UTF-8", nullptr, "de_DE.UTF-8", german},
             Case{"en_GB.UTF-8", "fr_FR.UTF-8", "", french},
             Case{"de_DE.UTF-8", "es_ES@euro", nullptr, spanish},
             Case{"th_TH.UTF-8", "", "", thai},
             Case{"de_DE.UTF-8", nullptr, "C", english},
             Case{"fr_FR.UTF-8", "POSIX", nullptr, english},
             Case{"C.UTF-8", nullptr, nullptr, english},
             Case{nullptr, nullptr, nullptr, english},
         }) {
        // Begins from a language other than the expected one, or a startup that never touched the
        // setting could pass.
        Translator::language = english == each.language ? german : english;
        startIn(each.lang, each.messages, each.all);
        EXPECT_EQ(Translator::language, each.language) << "LANG=" << (each.lang ? each.lang : "(unset)")
                                                       << " LC_MESSAGES=" << (each.messages ? each.messages : "(unset)")
                                                       << " LC_ALL=" << (each.all ? each.all : "(unset)");
    }
}

TEST_F(StartTest, AnUnknownLanguageIsAskedForAndNamesTheOwnedItems) {
    startIn("pt_BR");
    ASSERT_TRUE(reaches("LanguageSelect"));
    // Granted before the language is chosen, so the French name checked below has to reach an item
    // that is already owned.
    Inventory::grant(1, Inventory::Types::HAT);
    click("french");
    ASSERT_TRUE(reaches("TitleScreen"));
    EXPECT_EQ(Translator::language, Translator::Language::french);
    EXPECT_EQ(Inventory::inventory.at(0)->name, Translator::GetTranslation(Word::topHat));
}

TEST_F(StartTest, AStillImageStandsInForAVideoThatNeverPlays) {
    startWithADuck();
    load(
        [](Scene& scene) {
            buildSplash(scene);
            scene.find<VideoPlayer>()->setEnabled(false);
        },
        "Splash");
    const Ref<Sprite> image = scene().find<ChangeSceneAfterSplash>()->image;
    // The checks fall 1.9, 3.5 and 4.9 seconds after the load: the image is still invisible, then
    // fully shown, and at the last one the change to the title has not yet begun.
    wait(1.9f);
    EXPECT_EQ(image->color.a, 0);
    wait(1.6f);
    EXPECT_EQ(image->color.a, 1);
    wait(1.4f);
    EXPECT_FALSE(Transition::currentlyTransitioning);
    EXPECT_TRUE(reaches("TitleScreen"));
}

TEST_F(StartTest, ClearingNeedsConfirmingAndTurnsTheStartButtonToTheDesigner) {
    startWithADuck();
    // Kept across all the clicks, since confirming changes the target of this same button without
    // loading the scene again.
    const Ref<ClickToTransitionToScene> start = scene().findNamed("start")->get<ClickToTransitionToScene>();
    click("clearSave");
    click("cancel");
    EXPECT_EQ(start->scene, "Overworld");
    click("clearSave");
    click("confirmClear");
    EXPECT_EQ(start->scene, "DuckDesigner");
    EXPECT_FALSE(PopUp::anyOpen());
    // The time scale is static, so a value left behind by the pop-up would outlast it.
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(StartTest, TheTransferButtonsCopyACodeThatTheyCanPaste) {
    startWithADuck();
    click("start");
    ASSERT_TRUE(reaches("Overworld"));
    click("copyCode");
    const std::string code = System::clipboard();
    // Changed after the copy so that the outcome of a paste shows: a refused code leaves
    // "Another", an accepted one brings back "Pip".
    PlayerInfo::name = "Another";

    System::setClipboard("not a code");
    click("pasteCode");
    EXPECT_TRUE(scene().findNamed("invalidCode"));
    EXPECT_EQ(PlayerInfo::name, "Another");
    click("okay");

    System::setClipboard(code);
    // The test is already in Overworld, so reaching it proves nothing by itself. One load more
    // than before shows that the paste loaded the scene again, and only once.
    const int loads = Scenes::loadCount();
    click("pasteCode");
    EXPECT_TRUE(reaches("Overworld"));
    EXPECT_EQ(Scenes::loadCount(), loads + 1);
    EXPECT_EQ(PlayerInfo::name, "Pip");
}

}  // namespace
}  // namespace mire
