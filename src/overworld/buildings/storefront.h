#pragma once

// What the shop, the salon and the prize wheel have in common.
#include <array>
#include <string>

#include "core/overworld_globals.h"
#include "look/duck.h"
#include "shell/widgets/widgets.h"

namespace mire {

class GamepadButtonSelector;

/// The one of six that is the current world's. A save may name a world that does not exist, which counts as the City.
template <class T>
const T& ofCurrentWorld(const std::array<T, kWorldCount>& choices) {
    return choices[std::min(static_cast<std::size_t>(OverworldGlobals::currentWorld), choices.size() - 1)];
}

/// Lets a duck make a move for a while, and then stand as it stood.
class Performer : public Behaviour {
public:
    void perform(std::string state, float seconds);
    void update() override;

private:
    std::string state_;
    float secondsLeft_ = 0;
};

/// Makes `object` a duck with a `Performer` and the moves of "animations/shop.toml". Without a look it is the player's.
Performer& makePerformer(Object& object, Facing facing, std::optional<DuckLook> look = {});

/// An empty speech bubble whose tail has its tip at `tip`, `tailX` right of the bubble's middle. The contents go on its
/// child "body".
Object& addBubble(Object& parent, std::string name, Vec3 tip, Vec2 size, float tailX);
/// Whenever `bubble` is shown it pops up, and `speaker` makes that move.
Object& spokenBy(Object& bubble, Performer& speaker, std::string move);

/// A green button with a caption, a coin and the label "face/price".
Object& addPriceButton(Object& parent, std::string name, Vec3 position, const Caption& caption, float width);

/// Adds the purse and the way back to the overworld. Returns the button "back".
Object& addStorefrontHud(Transition::Type leaving);
/// A selector with no options yet.
GamepadButtonSelector& addStorefrontSelector();

}  // namespace mire
