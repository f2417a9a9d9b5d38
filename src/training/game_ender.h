#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"
#include "training/online/ranking.h"

namespace mire {

class KeepSkillLevelProgress;
class Label;

/// "Your best: 120", for the game of that scene.
std::string bestScoreText(const std::string& sceneName);

/// Ends a run: freezes the game and shows the world dojo's box or the grand dojo's.
///
///     GameEnder::inScene().EndAfterDelay(1);
class GameEnder : public Behaviour {
public:
    /// Hidden until the end; it holds both boxes.
    Ref<Object> trainingOver, mainBox, grandDojoBox;
    Ref<Label> grandDojoScore, grandDojoCoinText, yourBestText;

    /// The grand dojo's rankings: a row for each, the parents of the global and the friends' rows, the rank line.
    Template leaderboardEntry;
    Ref<Object> scores, facebookScores;
    Ref<Label> topPercentGlobally;
    RankColours rankColours = kRankColours;
    /// That of the last rank letter.
    std::string rankColourString;
    /// The run's score has gone to the score server.
    bool done = false;
    /// The server has answered both lists, or failed to.
    bool submitted = false;
    /// The player's place and name on the store platform's board, after an upload.
    int steamRank = 0;
    std::string steamName;

    /// An end is pending. It comes once `i`, the real seconds for which any has been pending, passes `target`.
    bool end = false;
    float i = 0, target = 0;

    /// That of the loaded scene, at next to no cost; throws if there is none.
    static GameEnder& inScene();

    /// Only the first call counts.
    void End();
    /// In real time, so it also ends a game that has stopped its clock. A second call replaces the delay.
    void EndAfterDelay(float seconds);
    bool hasEnded() const { return trainingOver->activeSelf(); }
    /// The XP that the run has gained.
    static int GetScore();

    /// The letter of a top-percent value; sets `rankColourString`.
    std::string GetRank(float percent);
    /// Builds the rows, and for the global list the rank line, from a reply of the score server.
    void PopulateLeaderboard(std::string data, bool facebook);
    /// Sends the best of a grand-dojo run for the global list and then for the friends'.
    Routine SubmitScore();
    /// The same with the store platform's board, for a button to call.
    void SubmitScoreToSteam();
    void UploadScoreToSteam(const std::string& leaderboardName, int score);
    void PopuateLeaderboardFromSteam(const std::string& leaderboardName);

    void update() override;

private:
    void fillGrandDojoBox();
    /// `SubmitScore`, and then `submitted`.
    Routine submitAndSayWhenDone();
    Object& addRow(Object& parent, float y);
    void clearRows(Object& parent);
};

/// Fills in the world dojo's box when it is first shown.
class TrainingOver : public Behaviour {
public:
    Ref<Label> levelText, coinText;
    Ref<KeepSkillLevelProgress> skillLevelProgress;

    void start() override;
};

/// In a grand-dojo run, makes its object's `ClickToTransitionToScene` lead there.
class BackToGrandDojo : public Behaviour {
public:
    void start() override;
};

}  // namespace mire
