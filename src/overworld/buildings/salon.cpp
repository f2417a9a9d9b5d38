/*
 * Lays out the salon and sells the visit to the duck designer. `buildSalon` places the portraits,
 * the customer and the stylist, then links the pay button to the stylist's two remarks. A press on
 * the button compares the player's coins with the price: too few swap the welcome for the refusal,
 * enough start the change of scene, and the coins are taken only once that has begun.
 */
#include "overworld/buildings/salon.h"

#include "core/overworld_globals.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "overworld/buildings/buildings.h"
#include "overworld/buildings/storefront.h"
#include "shell/backdrop.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/sfx.h"

namespace mire {
namespace {

constexpr Vec2 kSpeechSize{5.6f, 2.75f};

/// A framed duck that shows off a hairstyle.
void addPortrait(Scene& scene, Vec2 position, const DuckLook& model) {
    Object& frame = scene.add("portrait", {position, 30}).with<Sprite>("salon/frame");
    makeDuck(frame.add("model", {0, -0.72f, -1}).scaled(0.47f),
             {.look = model, .facing = Facing::down, .shadow = false});
}

Performer& addStylist(Scene& scene) {
    Object& duck = scene.add("stylist", {1.1f, -4.15f, 2}).scaled(1.3f);
    Performer& stylist = makePerformer(
        duck, Facing::down, DuckLook{.costumeId = 4, .eyeId = 2, .hairId = 7, .colourId = 18, .eyeHue = 0.9f});
    // Hung on the wing, the scissors follow its movements. The duck must have a part of this name,
    // because the result is used at once.
    Object& scissors = duck.findDescendant("wing_under")->add("scissors", {0, 0, -0.5f});
    scissors.setPosition({-0.32f, -2.85f, 0});
    scissors.scaled(0.7f).rotated(-20);
    scissors.add("left").with<Sprite>("salon/blade");
    // The flip sits on an inner object, so "right" itself keeps an ordinary scale and can be
    // turned like "left".
    scissors.add("right").add("mirrored").scaled(-1, 1).with<Sprite>("salon/blade");
    scissors.with<Animator>("shop", "snip");
    return stylist;
}

// Returns the whole bubble, not its body, so that showing or hiding it takes the frame and both
// labels together.
Object& addRemark(Object& parent, std::string name, Word title, Word text) {
    Object& bubble = addBubble(parent, std::move(name), {1.45f, 0.15f, -2}, kSpeechSize, -1.6f);
    Object& body = bubble.child("body");
    addLabel(body, "title", {0, 0.8f}, title, bodyText({5, 0.7f}, TextSize::kTitle)).color = Color::hex(0xd0407a);
    addLabel(body, "text", {0, -0.35f}, text, bodyText({5, 1.55f}));
    return bubble;
}

}  // namespace

void ClickToEnterSalon::onMouseDown() {
    // A second press on the way out must neither cost again nor be turned down.
    if (Transition::currentlyTransitioning) return;
    // Exactly the price is enough: 10 coins buy the visit, 9 bring the refusal.
    if (PlayerInfo::coins < kPrice) {
        welcome->setActive(false);
        noMoney->setActive(true);
        return;
    }
    // When the change of scene is not accepted, the press ends here, with no coins taken and
    // `inSalon` untouched.
    if (!Transition::TransitionToScene(transitionTypeIn, transitionTypeOut, scene)) return;
    OverworldGlobals::inSalon = true;
    PlayerInfo::addCoins(-kPrice);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::cashRegister);
}

void buildSalon(Scene& scene) {
    addBackdrop(scene, "salon/room");
    addPortrait(scene, {-5.3f, 2.2f}, {.eyeId = 2, .hairId = 5, .colourId = 7, .eyeHue = 0.8f});
    addPortrait(scene, {-5.6f, -0.1f}, {.eyeId = 4, .hairId = 3, .colourId = 1, .eyeHue = 0.3f});
    addPortrait(scene, {-7.7f, 1.2f}, {.eyeId = 6, .hairId = 9, .colourId = 4, .eyeHue = 0.6f});

    Object& chair = scene.add("chair", {-2.3f, -4.4f, 8}).with<Sprite>("salon/chair");
    makeDuck(chair.add("customer", {0, 1.2f, -2}).scaled(1.1f), {.facing = Facing::down, .shadow = false});
    Performer& stylist = addStylist(scene);

    Object& shopfloor = scene.add("offer");
    constexpr float kPayWidth = 3.9f;
    Object& pay = addPriceButton(shopfloor, "pay", {4.6f, -4.1f, -2}, Translator::GetTranslation("newLook"), kPayWidth);
    // The label is made from the same constant that the press charges, so the price shown and the
    // price paid cannot drift apart.
    pay.child("face/price").get<Label>().setText(std::to_string(ClickToEnterSalon::kPrice));
    auto& click = pay.attach<ClickToEnterSalon>();
    // Both bubbles must be linked, since a refused press uses them without a check. The refusal
    // starts hidden and the welcome is left showing.
    click.welcome =
        spokenBy(addRemark(shopfloor, "welcome", Word::welcomeToSalon, Word::salonDescription), stylist, "wave_front");
    click.noMoney = spokenBy(addRemark(shopfloor, "noMoney", Word::noFreebies, Word::noFreebiesDescription), stylist,
                             "refuse_front")
                        .inactive();

    GamepadButtonSelector& selector = addStorefrontSelector();
    // The selectable area is a little wider than the button: 3.9 + 0.2 = 4.1.
    selector.addOption(pay, {kPayWidth + 0.2f, 1.3f});
    selector.addOption(addStorefrontHud(Transition::Type::SALON_ZOOM), {1.3f, 1.3f});
}

}  // namespace mire
