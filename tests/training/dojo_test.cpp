/*
 * Checks how the player picks a training game: which scene a button starts in each world, what the
 * master says, and how a grand-dojo button fills its details panel. The tests set the global
 * world, XP or high score first, then open the Training scene or build a small one, click or move
 * the pointer, and read back the labels, colours and scene reached.
 */
#include <gmock/gmock.h>

#include "core/highscores.h"
#include "core/overworld_globals.h"
#include "shell/scene_buttons.h"
#include "shell/widgets/widgets.h"
#include "support/game_test.h"
#include "training/dojo/training_button.h"

namespace mire {
namespace {

using testing::Contains;
using testing::Not;

class DojoTest : public GameTest {
protected:
    // The world is set before the scene opens, and the short wait lets the scene settle before a
    // test clicks or reads its texts.
    void visit(Worlds world) {
        OverworldGlobals::currentWorld = world;
        open("Training");
        wait(0.3f);
    }
    static std::string said(Word word) { return Translator::GetTranslation(word); }
};

TEST_F(DojoTest, AButtonStartsTheGameOfItsWorldAndSkill) {
    const struct {
        Worlds world;
        const char *button, *scene;
    } cases[] = {{Worlds::FARM, "Defence", "RadiZozider"},          {Worlds::FOREST, "Special", "ForestSpecial"},
                 {Worlds::MOUNTAINS, "Defence", "MountainDefence"}, {Worlds::DESERT, "Speed", "DesertSpeed"},
                 {Worlds::SWAMP, "Health", "SwampHealth"},          {Worlds::CITY, "Power", "SwampPower"}};
    for (const auto& one : cases) {
        // A game scene that doesn't exist yet gets an empty one, so the click has somewhere to
        // lead; an existing scene is left as it is.
        if (!Scenes::exists(one.scene)) Scenes::define(one.scene, [](Scene&) {});
        visit(one.world);
        click(one.button);
        EXPECT_TRUE(until(one.scene)) << one.scene;
    }
}

TEST_F(DojoTest, TheMasterWelcomesUntilEverySkillIsAtTheCap) {
    Levels::powerXP = Levels::speedXP = Levels::defenceXP = Levels::healthXP = 4000;
    // One point below the 4000 of the other skills, so Special alone keeps the master at his
    // welcome and its level label from turning yellow.
    Levels::specialXP = 3999;
    visit(Worlds::FOREST);
    const auto colourOf = [](const char* button) {
        return scene().findNamed(button)->child("face/level").get<Label>().color;
    };
    EXPECT_EQ(colourOf("Power"), Palette::kYellow);
    EXPECT_NE(colourOf("Special"), Palette::kYellow);
    EXPECT_THAT(texts(), Contains(said(Word::forestDojo)));

    Levels::specialXP = 4000;
    visit(Worlds::FOREST);
    EXPECT_THAT(texts(), Contains(said(Word::tooSkilled)));
    EXPECT_THAT(texts(), Not(Contains(said(Word::forestDojo))));
}

TEST_F(DojoTest, TheMasterDescribesTheSkillUnderThePointer) {
    visit(Worlds::FARM);
    for (const auto& [name, word] :
         {std::pair{"Power", Word::powerDescription}, {"Speed", Word::speedDescription}, {"master", Word::farmDojo}}) {
        // The pointer only rests on the object and nothing is clicked, so the description has to
        // come from hovering alone.
        player.moveTo(Player::over(scene().findNamed(name)->position().xy()));
        wait(0.3f);
        EXPECT_THAT(texts(), Contains(said(word)));
    }
}

TEST_F(DojoTest, AGrandDojoButtonShowsItsGameAndArmsThePlayButton) {
    Highscores::SetHighScore("RadiZozider", 340);
    TrainingDetails details;
    load([&](Scene& scene) {
        details.highlight = details.introRightSide = scene.add("intro");
        Object& panel = *(details.rightSide = scene.add("details").inactive());
        details.screenshotSR = details.titleBGSR = details.iconSR = panel.attach<Sprite>();
        // The labels start as "old", and the exact match after the click leaves room for just two
        // texts, so the ranking label must stop showing its own.
        for (Ref<Label>* label : {&details.title, &details.yourBest, &details.worldRanking}) {
            *label = addLabel(panel, "label", {}, "old");
        }
        details.playButton = panel.attach<ClickToTransitionToScene>();
        addButton(scene.add("grid"), "choice", {}, {})
            .with<TrainingButton>(TrainingGame{Worlds::FARM, Levels::Skills::defence}, Image(), details);
    });
    click("choice");
    EXPECT_THAT(texts(), testing::ElementsAre("Farm defence training", "Your best: 340"));
    EXPECT_EQ(details.playButton->scene, "RadiZozider");
    EXPECT_TRUE(OverworldGlobals::grandDojo);
}

}  // namespace
}  // namespace mire
