#pragma once

namespace mire {

class ClickToContinueMessage;

/// Gives the button what the tutorial ends in, inactive: an arrow that leads the duck to the nearest trainer, and a
/// tapping hand there. Both go when the duck arrives.
void addTutorialHint(ClickToContinueMessage& button);

}  // namespace mire
