#pragma once

#include <string>

#include "core/training_game.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "training/online/ranking.h"

namespace mire {

class ClickToTransitionToScene;
class Label;
class Sprite;

/// The grand dojo's detail panel, which all its buttons share.
struct TrainingDetails {
    /// The selection frame; the panel itself, and what stands in its place before any choice.
    Ref<Object> highlight, rightSide, introRightSide;
    Ref<Sprite> screenshotSR, titleBGSR, iconSR;
    Ref<Label> title, yourBest, worldRanking;
    Ref<ClickToTransitionToScene> playButton;

    /// By the number of the skill.
    template <class T>
    using BySkill = std::array<T, Levels::kSkills.size()>;
    BySkill<Image> skillIcons, skillBGs;
    BySkill<Color> skillTextColours;
};

/// Chooses one of the 25 games in the grand dojo: shows its details and arms the play button.
class TrainingButton : public Behaviour, public TrainingGame, public TrainingDetails {
public:
    Image screenshot;
    RankColours rankColours = kRankColours;
    std::string rankColourString;

    TrainingButton(TrainingGame game, Image picture, const TrainingDetails& details)
        : TrainingGame(game), TrainingDetails(details), screenshot(std::move(picture)) {}

    std::string GetSceneName() const { return sceneName(); }
    /// "FOREST" gives "Forest". For ASCII.
    static std::string Capitalise(std::string input);

    /// The letter of a top-percent value, in this picker's colours; sets `rankColourString`.
    std::string GetRank(float percent);
    /// Asks the score server for the rank line, once the player's profile is known.
    void GetWorldRanking();
    Routine GetRanking();
    /// The same through the store platform's board.
    void GetSteamRanking();

    void onMouseDown() override;

private:
    std::string titleText() const;
};

}  // namespace mire
