#pragma once

namespace mire {

class Scene;

/// Fights the opponent that is in the `Battle` hand-off.
void buildBattle(Scene& scene);
/// The fight behind the second panel, which gives gear away: for trying gear out, and never in the game.
void buildBattleCanvasTest(Scene& scene);
void buildTournament(Scene& scene);
void buildEndCutscene(Scene& scene);

/// Adds "Battle", "Tournament" and "EndCutscene" to the catalogue.
void defineBattles();

}  // namespace mire
