/*
 * Builds a duck's object tree and sets it going. `makeDuck` adds the rig part by part, then the
 * animator, then the avatar component that binds to those parts, and last the control with its
 * first state. Siblings draw in the order they are added, so the sequence of calls in the helpers
 * is the layering of the picture.
 */
#include "look/duck.h"

#include "engine/random.h"
#include "look/blink.h"

namespace mire {
namespace {

constexpr Vec3 kShadowPosition{0, 0, 0.0002f};
constexpr Vec3 kTailPosition{0, 0.44f};
// Shared by weapon and bullet, so both start at one spot.
constexpr Vec3 kGripPosition{0.75f, 0.75f};

void addParts(Object& parent, std::initializer_list<const char*> names) {
    for (const char* name : names) parent.add(name).with<Sprite>();
}

// "eye_hurt" starts inactive and holds its upper lid as a child, so a single switch shows or hides
// both.
void addHead(Object& head, const DuckOptions& options) {
    addParts(head, {"cheek", "eye_bottom"});
    Blink& blink = head.add("eye_top").with<Sprite>().attach<Blink>();
    blink.ignoreTimeScale = options.unscaledTime;
    if (options.look) blink.blinkTime += Random::value();  // or a crowd would blink as one
    addParts(head.add("eye_hurt").with<Sprite>().inactive(), {"eye_hurt_top"});
    addParts(head, {"hair", "hat", "beak"});
}

// The torso's parts are added in several calls to keep their order: "wing_top" comes last and so
// covers the weapon.
void addBody(Object& rig, const DuckOptions& options) {
    addParts(rig, {"foot_under", "foot_top"});
    Object& torso = rig.add("torso");
    addParts(torso, {"wing_under", "body"});
    torso.add("texture");
    addParts(torso, {"shine", "costume"});
    torso.add("tail", kTailPosition).with<Sprite>();
    addHead(torso.add("head"), options);
    torso.add("weapon", kGripPosition).with<Sprite>();
    torso.add("bullet", kGripPosition).with<Sprite>();
    addParts(torso, {"wing_top"});
}

// A named state wins over the facing. Any facing but up and down gives the side view.
std::string firstState(const DuckOptions& options) {
    if (!options.state.empty()) return options.state;
    if (options.overworld) return standingState(options.facing);
    return options.facing == Facing::down ? "stand_front" : options.facing == Facing::up ? "stand_back" : "stand_side";
}

}  // namespace

const char* standingState(Facing facing) {
    if (facing == Facing::up) return Animations::mStandBack;
    return facing == Facing::down ? Animations::mStandFront : Animations::mStandSide;
}

AnimationAvatarNoXML& makeDuck(Object& object, const DuckOptions& options) {
    Object& rig = object.add("mirror").add("rig");
    if (options.shadow) object.add("shadow", kShadowPosition).with<Sprite>("duck/shadow");
    addBody(rig, options);

    Animator& animator = rig.attach<Animator>("duck");
    animator.unscaledTime = options.unscaledTime;
    if (!options.clips.empty()) animator.addClips(options.clips);

    auto& duck = object.attach<AnimationAvatarNoXML>();
    duck.isPlayer = !options.look;
    // Assigns the `DuckLook` part of the avatar and leaves its other fields alone.
    if (options.look) static_cast<DuckLook&>(duck) = *options.look;
    duck.overworld = options.overworld;
    // Needs the finished rig and the look set above.
    duck.bindParts();
    duck.ChangeDirection(options.facing);

    // Comes after `addClips`, since the first state may be one from `options.clips`.
    object.with<AnimationControl>(rig, firstState(options));
    return duck;
}

}  // namespace mire
