/*
 * Fills the overworld with its cast and the things that their quests need. `addPeople` goes
 * through the placements once, sorting quest things into `QuestThings` and building NPCs, and
 * attaches the quests in a second pass, when everything they refer to exists. The quests then
 * share those objects by reference and switch them on and off as progress changes. A quest that
 * lacks its bridge or its blocker stops the building with an exception.
 */
#include "overworld/people/people.h"

#include <stdexcept>

#include "core/overworld_globals.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "menus/prizes/collectable_object.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/cast.h"
#include "overworld/people/looking.h"
#include "overworld/people/quests.h"
#include "overworld/people/speech_bubbles.h"
#include "overworld/people/variants.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

// A little less than the one by three cells that it bars, so it does not touch what stands in the
// cells around it.
constexpr Vec2 kBridgeSize{kCellSize.x * 0.9f, kCellSize.y * 2.9f};
constexpr float kEffectDepth = -4;

/// What the quests are played with. The groups hold the pick-ups.
struct QuestThings {
    // The three groups exist from the start, even if they stay empty. The bridge and the blocker
    // are null until their placement has been read, hence `required`.
    Ref<Object> materials, berries, glasses, bridge, blocker;
};

Object& addBridge(Object& parent, const Placement& placement) {
    const Vec2 spot = placement.cell.centre();
    // It lies flat, so it is behind a duck on its furthest row.
    Object& bridge = parent.add("bridge", {spot, depthAt(spot.y + 3 * kCellSize.y, placement.level)})
                         .with<Sprite>("overworld/people/bridgeBroken")
                         .with<BoxCollider>(kBridgeSize);
    // Inactive until `Builder::takeMaterials` switches it on, which sets off the sound and the
    // puff together. A bridge that was mended earlier is restored without either.
    Object& smoke = bridge.add("smoke").inactive().with<PlaySoundOnEnable>(SFX::SoundEffect::poof);
    smoke.setPosition({spot, kEffectDepth});
    smoke.with<ParticleEmitter>(ParticleOptions{
        .images = {"fx/puff"},
        .rate = 30,
        .burst = 22,
        .duration = 0.5f,
        .box = kBridgeSize,
        .lifetime = {0.5f, 0.9f},
        .speed = {0.6f, 1.8f},
        .size = {0.7f, 1.2f},
        .spin = {-90, 90},
        .colors = {Color{}, Color::hex(0xf3e6c8)},
        .drag = 2,
        .sizeOverLife = {{0, 0.8f}, {0.3f, 1}, {1, 0.2f}},
    });
    return bridge;
}

void addThing(Object& parent, const Placement& placement, QuestThings& things) {
    const std::string& name = placement.name;
    if (name == "bridge") {
        things.bridge = addBridge(parent, placement);
        return;
    }
    // Whatever is neither glasses nor berries counts as building material: rope, wood and hammer.
    // Another kind of thing in `kQuestThings` needs its own case here, or it will vanish when the
    // bridge is mended.
    Object& group = *(name == "glasses"           ? things.glasses
                      : name.ends_with("Berries") ? things.berries
                                                  : things.materials);
    const Vec2 spot = placement.cell.centre();
    addCollectable(group, name, {spot, depthAt(spot.y, placement.level)});
}

Object& required(Ref<Object> thing, const std::string& what) {
    // Throwing here, while the map is built, names what is lacking; otherwise the quest would meet
    // a null reference in the middle of play.
    if (!thing) throw std::invalid_argument("a quest needs " + what + " on the map");
    return *thing;
}

void addGlassesQuest(Object& owner, const CastMember& member, const QuestThings& things) {
    auto& quest = owner.attach<GlassesQuest>();
    // The cast entry must have a prize, since the optional is read without a check; the same goes
    // for the berries.
    quest.prize = *member.prize;
    quest.glasses = things.glasses;
    quest.blockerDuck = required(things.blocker, "its blocker");
    Object& head = *owner.findInChildren<AnimationAvatarNoXML>()->head;
    // A child of the head, so the glasses tilt along with it. They stay inactive until
    // `GlassesQuest::update` finds the quest done.
    quest.faceGlasses = head.add("faceGlasses").with<Sprite>("overworld/people/faceGlasses").inactive();
}

void addQuest(Object& owner, const CastMember& member, const QuestThings& things) {
    switch (member.role) {
        case Role::builder:
            owner.with<Builder>([&](Builder& quest) {
                quest.bridge = required(things.bridge, "the bridge");
                // Found by the name that `addBridge` gives it, so the two must agree.
                quest.smoke = quest.bridge->child("smoke");
                quest.materials = things.materials;
            });
            break;
        case Role::berries:
            owner.with<BerryQuest>([&](BerryQuest& quest) {
                quest.berries = things.berries;
                quest.prize = *member.prize;
            });
            break;
        case Role::glasses: addGlassesQuest(owner, member, things); break;
        case Role::letter: owner.with<LetterQuest>(); break;
        case Role::mallard: owner.with<MallardQuestDuck>(); break;
        case Role::police: owner.with<MallardQuestPolice>(); break;
        // The other roles have no quest component; what they do follows from the flags on their
        // `NPC`.
        default: break;
    }
}

/// A stack of swaying rings that spins over the duck's spot, and then reels off up the screen.
void addTornado(Object& parent, Ref<Animate> duckBounce) {
    constexpr int kRings = 12;
    constexpr float kStaySeconds = 1.1f, kLeaveSeconds = 1.8f;
    // Takes its place from the global duck position, and lies at the effect depth, in front of the
    // people and the scenery.
    Object& tornado = parent.add("tornado", {OverworldGlobals::duckPosition, kEffectDepth}).with<Tornado>(duckBounce);
    Object& funnel =
        tornado.add("funnel", {0.2f, 0})
            .with<Animate>(
                Tween::once(kLeaveSeconds).after(kStaySeconds).xTo(9, Curve::easeIn()).yTo(11, Curve::easeIn()));
    for (int ring = 0; ring < kRings; ++ring) {
        // Widths grow faster towards the top, which gives the funnel its shape: 0.28 for the
        // lowest ring, and 0.28 + 0.495 + 0.605 = 1.38 for the twelfth. The heights below grow the
        // same way, from 0.15 to about 3.25.
        const float width = 0.28f + 0.045f * ring + 0.005f * ring * ring;
        funnel.add("ring", {0, 0.15f + 0.15f * ring + 0.012f * ring * ring})
            .scaled(width)
            .with<Sprite>("overworld/people/whirl")
            .with<IdleBob>(IdleBob::Options{.moveAmount = {0.08f + 0.01f * ring, 0},
                                            .moveSpeed = {9 + 0.5f * ring, 0},
                                            .tiltAmount = 6,
                                            .tiltSpeed = 14});
    }
    // Part of the funnel, so the leaves travel off with it.
    funnel.add("leaves", {0, 1.6f, -0.1f})
        .with<ParticleEmitter>(ParticleOptions{
            .images = {"fx/leaf"},
            .rate = 24,
            .loop = true,
            .box = {1.2f, 3},
            .lifetime = {0.5f, 0.9f},
            .speed = {1.5f, 3},
            .size = {0.18f, 0.3f},
            .spin = {-500, 500},
            .colors = {Color::hex(0x5fc649), Color::hex(0xffc93c)},
        });
    // 1.1 + 1.8 = 2.9 s, the moment at which the funnel has finished its way off the screen.
    tornado.destroy(kStaySeconds + kLeaveSeconds);
}

}  // namespace

void addPeople(Object& parent, CameraLinks& links, const std::vector<Placement>& placements) {
    links.bigSpeechBubble = addBigSpeechBubble();
    links.smallSpeechBubble = addSmallSpeechBubble();
    // What the NPCs' heads turn to: a point 0.74 above the duck's own spot, so that they look at
    // its face and not at its feet.
    links.duck->object().add("eyeLevel", {0, 0.74f}).with<PointOfInterest>();

    QuestThings things{.materials = parent.add("materials"),
                       .berries = parent.add("berries").inactive(),
                       .glasses = parent.add("lostGlasses")};
    std::vector<std::pair<Ref<Object>, const CastMember*>> npcs;
    for (const Placement& placement : placements) {
        if (std::ranges::count(kQuestThings, placement.name) > 0) {
            addThing(parent, placement, things);
            continue;
        }
        const auto& [object, member] = npcs.emplace_back(addNpc(parent, placement), findCastMember(placement.name));
        // Remembered for the glasses quest, which makes this NPC step out of the way.
        if (member->role == Role::blocker) things.blocker = object;
    }
    // Has to wait for the end of the first loop: the bridge or the blocker may come later in
    // `placements` than the NPC whose quest needs it.
    for (const auto& [object, member] : npcs) addQuest(*object, *member, things);
    addTornado(parent, links.duckBounce);
}

}  // namespace mire
