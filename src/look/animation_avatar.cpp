/*
 * Chooses, places and tints the sprites of a duck's parts. `start` binds the parts by name, and
 * each `UpdateDuck` then reloads the look, mirrors the duck, calls `turnTo` if the view or sprite
 * set has changed, and always calls `dress`. `turnTo` must come first, because it sets `view_`, by
 * which `dress` picks its images.
 */
#include "look/animation_avatar.h"

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "look/blink.h"

namespace mire {
namespace {

using Direction = AnimationAvatarNoXML::Direction;
using DuckView = DuckGraphics::View;

constexpr float kOverworldEyeHeight = 0.06f;
/// Parts lie at one depth and are drawn in the order of the rig; this is enough to put one behind the rest.
constexpr float kBehind = 0.0001f;

/// Where the parts sit that move when the duck turns.
struct Stance {
    Vec3 head, wingUnder, wingTop, footUnder, footTop;
};
// In profile the wings nearly overlap, at x 0.2 and 0.12; in the square stance, used for front and
// back, they spread to 0.68 on either side.
constexpr Stance kSideStance{{0.22f, 1.64f}, {0.2f, 0.84f}, {0.12f, 0.8f}, {-0.26f, 0.3f}, {0.24f, 0.3f}};
constexpr Stance kSquareStance{{0, 1.64f}, {-0.68f, 0.98f}, {0.68f, 0.98f, kBehind}, {-0.32f, 0.3f}, {0.32f, 0.3f}};

// Left, right and none share the side view; `UpdateDuck` makes left out of it by mirroring.
DuckView viewOf(Direction direction) {
    return direction == Direction::down ? DuckView::front
           : direction == Direction::up ? DuckView::back
                                        : DuckView::side;
}

// Null for an unbound part as well as for one without a sprite, so `show` and `tint` pass over
// either.
Sprite* spriteOf(const Ref<Object>& part) { return part ? part->find<Sprite>().get() : nullptr; }

void show(const Ref<Object>& part, const Image& image) {
    if (Sprite* sprite = spriteOf(part)) sprite->image = image;
}

void tint(const Ref<Object>& part, Color colour) {
    if (Sprite* sprite = spriteOf(part)) sprite->color = colour;
}

}  // namespace

void AnimationAvatarNoXML::start() {
    // Comes before the first redraw, which draws the result. With `loadFromString` the string
    // replaces the random look there.
    if (!isPlayer && randomise) Randomise();
    bindParts();
    for (const Ref<Object>& eye : {eyeBottom, eyeTop}) {
        if (eye && overworld) eye->setLocalPosition({0, kOverworldEyeHeight, eye->localPosition().z});
    }
    UpdateDuck(true);
}

void AnimationAvatarNoXML::update() {
    if (constantlyUpdate) UpdateDuck(true);
}

void AnimationAvatarNoXML::bindParts() {
    const std::pair<std::string_view, Ref<Object>*> parts[] = {
        {"wing_under", &wingUnder},
        {"body", &body},
        {"texture", &texture},
        {"hair", &hair},
        {"eye_bottom", &eyeBottom},
        {"eye_top", &eyeTop},
        {"costume", &costume},
        {"hat", &hat},
        {"wing_top", &wingTop},
        {"weapon", &weapon},
        {"bullet", &bullet},
        {"beak", &beak},
        {"head", &head},
        {"eye_hurt", &eyeHurt},
    };
    for (const auto& [name, part] : parts) *part = object().findDescendant(name);
}

void AnimationAvatarNoXML::ChangeDirection(Direction direction) {
    duckDirection = direction;
    UpdateDuck(true);
}

void AnimationAvatarNoXML::UpdateDuck(bool affectScale) {
    // Assigning through the base reference replaces the look alone and leaves the avatar's other
    // fields as they are. The string is read last, so it wins over the player's record.
    DuckLook& look = *this;
    if (isPlayer) look = ofPlayer();
    if (loadFromString) look = fromString(stringToLoad);

    if (affectScale && object().childCount() > 0) {
        Object& mirror = object().child(0);
        // Only the sign of x changes with the facing, and the height is kept. The scale sits on
        // the first child, not on the duck's own object.
        mirror.scaled(duckDirection == Direction::left ? -1 : 1, mirror.localScale().y);
    }
    const DuckView view = viewOf(duckDirection);
    // The view's number indexes "fbs", so the enumerators must keep the order front, back, side.
    // An overworld duck facing left gets "ms"; turning right gives "ms" again, so only the
    // mirroring changes. The prefix starts empty, which makes the first redraw always call
    // `turnTo`.
    std::string prefix = std::string(overworld ? "m" : "") + "fbs"[static_cast<int>(view)];
    if (prefix != spritePrefix) turnTo(view);
    spritePrefix = std::move(prefix);

    dress();
    GenerateString();
}

void AnimationAvatarNoXML::turnTo(DuckView view) {
    view_ = view;
    if (const Ref<Animator> animator = object().findInChildren<Animator>()) animator->rebind();

    const bool side = view == DuckView::side;
    const std::string frame = side ? "s1" : "f1";
    // The back view shares the front's body frame, but its beak is blanked.
    show(body, spriteAtPath("KV_TOOL/duck_all/DuckBody/body/" + (overworld ? "m" + frame : frame)));
    show(beak,
         view == DuckView::back ? Image() : spriteAtPath("KV_TOOL/duck_all/DuckBody/DuckFace/beak_obj/beak/" + frame));

    const auto part = [this](std::string_view name) { return object().findDescendant(name); };
    show(part("shine"), graphics->shine[view]);
    show(part("tail"), graphics->tail[view]);
    show(part("cheek"), graphics->cheek[view]);
    show(eyeHurt, graphics->eyeBottomHurt[view]);
    show(part("eye_hurt_top"), graphics->eyeTopHurt[view]);

    const Stance& stance = side ? kSideStance : kSquareStance;
    const auto place = [](const Ref<Object>& limb, Vec3 position, const Image& image) {
        if (limb) limb->setLocalPosition(position);
        show(limb, image);
    };
    // The head is placed like a limb but given an empty image, so any sprite on it shows nothing.
    place(head, stance.head, {});
    place(wingUnder, stance.wingUnder, graphics->wing[view]);
    place(wingTop, stance.wingTop, graphics->wing[view]);
    place(part("foot_under"), stance.footUnder, graphics->foot[view]);
    place(part("foot_top"), stance.footTop, graphics->foot[view]);
    // Both wings use one image, so in the square views the far one is flipped to match its side.
    if (Sprite* farWing = spriteOf(wingUnder)) farWing->flipX = !side;
}

void AnimationAvatarNoXML::dress() {
    show(costume, hideClothes ? Image() : GetGraphic(costumeId, graphics->costumes));
    // `dontChangeHat` leaves the hat's image to whoever set it, yet hiding the clothes still
    // clears it.
    if (hideClothes || !dontChangeHat) show(hat, hideClothes ? Image() : GetGraphic(hatId, graphics->hats));
    // A hat covers the hair, so hair appears only without one or with the clothes hidden.
    show(hair, hatId < 1 || hideClothes ? GetGraphic(hairId, graphics->hair) : Image());

    const Ref<Blink> blink = eyeTop ? eyeTop->find<Blink>() : nullptr;
    // A redraw in the middle of a blink must keep the lids shut.
    show(eyeTop, blink && blink->blinking ? GetEyeBlinkedSprite() : GetEyeSprite());
    show(eyeBottom, GetGraphic(eyeId, graphics->eyeBottoms));

    for (const Ref<Object>& part : {body, wingTop, wingUnder, hair, object().findDescendant("tail")}) {
        tint(part, bodyColour());
    }
    for (const Ref<Object>& iris : {eyeTop, object().findDescendant("eye_hurt_top")}) tint(iris, eyeColour());
}

// The open eyes' sprites are switched off rather than their objects, which a blink would bring back.
void AnimationAvatarNoXML::showHurtEyes(bool hurt) {
    // The three eye parts must be bound here, whereas `show` tolerates missing ones.
    eyeTop->get<Sprite>().setEnabled(!hurt);
    eyeBottom->get<Sprite>().setEnabled(!hurt);
    eyeHurt->setActive(hurt);
}

Image AnimationAvatarNoXML::GetGraphic(int id, const std::vector<DuckGraphics::Views>& list) const {
    // Ids count from 1: in a list of five, id 1 is entry 0 and id 5 is entry 4, while 0 and 6 give
    // an empty image.
    return id >= 1 && id <= std::ssize(list) ? list[id - 1][view_] : Image();
}

Image AnimationAvatarNoXML::itemIcon(Inventory::Types type, int id) const {
    // The order must match the values of `Inventory::Types`; `at` throws for a type beyond the
    // four.
    const std::array byKind{&graphics->weaponIcons, &graphics->costumeIcons, &graphics->hatIcons,
                            &graphics->questIcons};
    return byKind.at(static_cast<std::size_t>(type))->at(id - 1);
}

}  // namespace mire
