#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Label;

/// One row of a ranking: place, name and score, all in one colour and all plain text.
class LeaderboardEntry : public Behaviour {
public:
    Ref<Label> positionText, nameText, scoreText;

    /// The first three rows, and the player's own.
    static constexpr Color kGold{1, 0.92f, 0.016f}, kSilver{0.5f, 0.5f, 0.5f}, kBronze = Color::bytes(216, 178, 97);
    static constexpr Color kOwn = Color::bytes(234, 83, 167);
    /// By the row's place in its list, from 0.
    static Color colourOfRow(int index);
    /// Rows stand this far apart; the player's own stands under the last.
    static constexpr float kRowPitch = 0.5f, kOwnRowY = -4.02f;
    /// As many rows as stand above the player's own.
    static constexpr int kMostRows = static_cast<int>(-kOwnRowY / kRowPitch);

    /// `name` is a profile id, whose name is shown once the social network gives it; until then "...". A name that
    /// is already a name (a store board's) is shown as it is. A row asks for the name when it is shown, and again
    /// when it is shown after being hidden before the answer came.
    void Init(const std::string& position, const std::string& name, const std::string& score, Color colour,
              bool lookUpName = true);

    /// A row 5.8 wide about its middle.
    static Template row();

    void start() override;
    void onEnable() override;

private:
    void askForTheName();
    Routine lookUpName();

    std::string profileToLookUp_;
    TaskId lookUp_ = TaskId::none;
};

}  // namespace mire
