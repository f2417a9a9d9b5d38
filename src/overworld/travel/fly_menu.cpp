/*
 * Builds the travel menu and carries the player's choice to the wipe that moves the duck. Opening
 * the menu stops game time; pressing a card closes it, starts time again and launches a FlyWipe,
 * which takes its destination from the ClickToFly that was filled in when the card was built.
 */
#include "overworld/travel/fly_menu.h"

#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "overworld/map/world_map.h"
#include "overworld/travel/wipes.h"
#include "shell/overworld_link.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

struct Card {
    Worlds world;
    Word title;
};
/// In the order of the road.
constexpr Card kCards[] = {
    {Worlds::FARM, Word::farm},     {Worlds::FOREST, Word::forest}, {Worlds::MOUNTAINS, Word::mountains},
    {Worlds::DESERT, Word::desert}, {Worlds::SWAMP, Word::swamp},   {Worlds::CITY, Word::city},
};
constexpr Vec2 kCardSize{3.1f, 2.7f}, kCardPitch{3.35f, -2.95f}, kFirstCard{-3.35f, 1.25f};

void addDestination(PopUp& menu, const Card& card, const Area& area) {
    // The world's value picks the slot, not its order in kCards: value 4 goes to column 1, row 1,
    // at (0, -1.7). The pitch's y is negative, so rows run downwards.
    const int place = static_cast<int>(card.world);
    const Vec2 position = kFirstCard + kCardPitch * Vec2(place % 3, place / 3);
    Object& button = menu.window().add(std::string("flyTo") + area.name, {position, -0.1f});
    Object& face = addCard(makeButton(button, kCardSize), "card", {}, kCardSize);
    face.add("ground", {0, 0.32f}).with<Sprite>("ui/rounded", Vec2{2.8f, 1.76f}, area.style.ground);
    addIcon(face, "emblem", {0, 0.36f}, area.emblem, 1.65f);
    addLabel(face, "name", {0, -0.92f}, card.title, bodyText({2.7f, 0.55f}, TextSize::kButton));

    ClickToFly& fly = button.attach<ClickToFly>();
    fly.destination = area.landing.centre();
    fly.cameraDestination = card.world;
    fly.menu = menu.object();
    fly.flyTransition = flyWipeTemplate();
}

}  // namespace

// The button slides out of view only once the scene runs, so it may be pressed at first by a duck that cannot fly.
void ClickToOpenFlyMenu::onMouseDown() {
    if (!OverworldGlobals::canFly) return;
    flyMenu->setActive(true);
    Time::timeScale = 0;
}

void ClickToFly::onMouseUpAsButton() {
    menu->setActive(false);
    Time::timeScale = 1;
    // The wipe moves the duck once its progress passes 0.5, about 0.6 seconds on at 0.8 a second,
    // so fields set just after the launch are in place by then.
    FlyWipe& wipe = TravelWipe::launch(flyTransition).get<FlyWipe>();
    wipe.cameraDestination = cameraDestination;
    wipe.destination = destination;
    OverworldLink::find()->hideSpeechBubble();
}

Object& addFlyMenu(const WorldMap& map) {
    PopUp& menu = addPopUp("flyMenu", {.panel = {.size = {10.7f, 7}, .title = Word::whereTo, .ribbon = Palette::kBlue},
                                       .closeButton = true});
    for (const Card& card : kCards) addDestination(menu, card, map.areaOf(card.world));
    return menu.object();
}

}  // namespace mire
