#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/levels.h"
#include "core/worlds.h"

namespace mire {

/// One of the 25 mini-games: the one lookup between a scene's name and the world and skill that it trains.
///
/// A scene is named by its world word and its skill word ("MountainHealth"), but for the Farm's defence game, which is
/// "RadiZozider".
struct TrainingGame {
    static constexpr int kWorlds = 5;  ///< the City has no games of its own

    Worlds world = Worlds::FARM;
    Levels::Skills skill = Levels::Skills::defence;

    std::string sceneName() const;

    /// What a name says, in any letter case; none if it holds no such word.
    static std::optional<Worlds> worldIn(std::string_view sceneName);
    static std::optional<Levels::Skills> skillIn(std::string_view sceneName);
    /// What the name leaves open is the Farm, or defence.
    static TrainingGame fromScene(std::string_view sceneName);

    friend bool operator==(TrainingGame, TrainingGame) = default;
};

}  // namespace mire
