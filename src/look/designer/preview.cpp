/*
 * Shows the player's choices on ducks: one large duck that reacts to them, and small ones that
 * each offer a variant. Neither is told of a change; both read `DuckLook::ofPlayer()` on every
 * update and compare it with what they last had.
 */
#include "look/designer/preview.h"

#include "look/blink.h"
#include "look/designer/text_input.h"
#include "look/duck.h"
#include "shell/effects/templates.h"
#include "shell/sfx.h"

namespace mire {
namespace {

constexpr float kPreviewScale = 1.95f;

// Plays one reaction a frame. If colour and hair change together, only the colour's plays, as
// `look_` takes in both; a new name keeps until a frame without such changes. The eye hue sets off
// none.
class Reactions : public Behaviour {
public:
    explicit Reactions(TextInput& nameInput) : nameInput_(nameInput), name_(nameInput.text) {}

    void update() override {
        const DuckLook look = DuckLook::ofPlayer();
        if (look.colourId != look_.colourId) {
            react("preen_front");
            moult(look.bodyColour(), kDuckHeight / 2);
        } else if (look.hairId != look_.hairId) {
            react("toss_front");
            moult(look.bodyColour(), kDuckHeight);
        } else if (look.eyeId != look_.eyeId) {
            react("peer_front");
        } else if (nameInput_->text != name_) {
            name_ = nameInput_->text;
            react("quack_front");
            SFX::PlayRandomSoundEffect(SFX::SoundEffect::npc, 0.5f, 1.3f);
        }
        look_ = look;
    }

private:
    void react(std::string_view state) { object().get<AnimationControl>().animator().play(state); }

    void moult(Color colour, float height) {
        instantiate(Effects::feathers(colour), object().toWorld({0, height})).scaled(kPreviewScale);
    }

    Ref<TextInput> nameInput_;
    std::string name_;
    // Starting from the present look, as `name_` does from the present text, keeps the duck from
    // reacting on its first frame.
    DuckLook look_ = DuckLook::ofPlayer();
};

/// Redraws only when the player's look has changed, since there are a dozen of these on a panel.
class Variant : public Behaviour {
public:
    Variant(int DuckLook::*feature, int id) : feature_(feature), id_(id) {}

    void update() override {
        DuckLook look = DuckLook::ofPlayer();
        // Hair picture 3 follows a new body colour, but stays at 3 when the player picks hair 5.
        look.*feature_ = id_;
        auto& duck = object().get<AnimationAvatarNoXML>();
        if (look.toString() == duck.serialisedString) return;
        // Assigns only the `DuckLook` part of the duck and leaves the rest of the component alone.
        static_cast<DuckLook&>(duck) = look;
        duck.UpdateDuck();
    }

    // Catches up at once with choices made while its panel was hidden.
    void onEnable() override { update(); }

private:
    int DuckLook::*feature_;
    int id_;
};

}  // namespace

Object& addPreviewDuck(Object& parent, Vec3 position, TextInput& nameInput) {
    Object& object = parent.add("duck", position).scaled(kPreviewScale);
    AnimationAvatarNoXML& duck = makeDuck(object, {.facing = Facing::down, .clips = "showing_off", .shadow = false});
    duck.constantlyUpdate = duck.hideClothes = true;
    return object.with<Reactions>(nameInput);
}

Object& addVariantDuck(Object& parent, int DuckLook::*feature, int id) {
    Object& object = parent.add("variant");
    AnimationAvatarNoXML& duck =
        makeDuck(object, {.look = DuckLook{}, .facing = Facing::down, .state = "rest", .shadow = false});
    duck.hideClothes = true;
    // Neither a blink nor a fringe may hide what is on offer.
    duck.eyeTop->get<Blink>().setEnabled(false);
    duck.hair->setActive(feature == &DuckLook::hairId);
    // Added last, because `Variant` needs the duck's avatar on the same object.
    return object.with<Variant>(feature, id);
}

}  // namespace mire
