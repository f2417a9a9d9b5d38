#pragma once

namespace mire {

class GameEnder;
class Object;

/// Builds the hidden pop-up "trainingOver" with its two boxes, and links them to `ender`.
void addEndBoxes(GameEnder& ender);

/// Makes a button lead back to the dojo that the run was started from.
Object& leadBackToDojo(Object& button);

}  // namespace mire
