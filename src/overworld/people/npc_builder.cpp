// Makes one NPC from its entry in the cast.
#include <stdexcept>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/cast.h"
#include "overworld/people/looking.h"
#include "overworld/people/npc.h"
#include "overworld/people/people.h"
#include "overworld/people/variants.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/behaviours/visibility.h"
#include "shell/tween/animate.h"
#include "text/translation_list.h"

namespace mire {
namespace {

constexpr Vec2 kFootprint = kCellSize * 0.8f;
// The area reaches from 0.15 below the NPC's spot to 1.25 above it, which covers the figure and
// not just its feet.
constexpr Vec2 kTapSize{1.1f, 1.4f}, kTapOffset{0, 0.55f};
/// Its picture is a little in front of the scenery of its row, and behind the player's duck.
constexpr float kInFront = -0.015f;
constexpr float kHopHeight = 0.22f, kHopSeconds = 0.25f;
constexpr float kMarkHeight = 1.85f;

/// Keeps the figure, with its animator and its tweens, inactive while it is out of view.
class SleepOutOfView : public Behaviour {
public:
    // Belongs on the NPC's own object rather than on the figure: it has to go on running while the
    // figure is inactive, to wake it again.
    explicit SleepOutOfView(Object& figure) : figure_(figure) {}

    void lateUpdate() override {
        constexpr float kMargin = 2.5f;
        const Camera& camera = Camera::main();
        const Vec2 away = object().position().xy() - camera.object().position().xy(), half = camera.halfSize();
        // With a view 16 units wide, the figure is active up to 8 + 2.5 = 10.5 units to either
        // side of the camera, so that it is awake before its edge comes into sight.
        figure_->setActive(std::abs(away.x) < half.x + kMargin && std::abs(away.y) < half.y + kMargin);
    }

private:
    Ref<Object> figure_;
};

/// Takes the mark down while its NPC is talking, which leaves room for the duck and the bubble.
class HideWhileTalking : public Behaviour {
public:
    explicit HideWhileTalking(NPC& npc) : npc_(npc) {}

    // Switches the first child, the sign, and not its own object, which would stop this check and
    // leave the mark down for good. The sign must therefore stay the holder's first child.
    void lateUpdate() override { object().child(0).setActive(!npc_->showingMessage); }

private:
    Ref<NPC> npc_;
};

void addLook(Object& figure, const CastMember& member, Facing facing) {
    // The shadow is a sibling of the hop, so it stays on the ground while the figure jumps. That
    // is why `makeDuck` is told below to add none.
    figure.add("shadow").scaled(kOverworldDuckScale).with<Sprite>("duck/shadow");
    // Up and down again within one hop: the figure is 0.22 up after 0.125 s and back on the ground
    // after 0.25 s.
    const Curve arc{{0, 0}, {0.5f, 1}, {1, 0}};
    Object& hop =
        figure.add("hop").with<Animate>(Tween::once(kHopSeconds).yTo(kHopHeight, arc).on(Tween::Events::none));
    // Tied to no event, the hop waits until `NPC::TurnTowardsDuck` replays it. The look hangs
    // below it, so the whole figure rises with it.
    Object& look = hop.add("look").scaled(kOverworldDuckScale);
    const AnimationAvatarNoXML& avatar =
        makeDuck(look, {.look = member.look, .facing = facing, .overworld = true, .shadow = false});

    auto& gaze = avatar.head->attach<LookAtPointsOfInterest>();
    // The object whose x scale tells the gaze which way the figure faces; it exists only after
    // `makeDuck` has filled `look`.
    gaze.duck = look.child(0);
    gaze.lowerLimit = -10;
    // Much narrower than the default limits, so the head only nods a little, and only for a duck
    // within 3.5 units.
    gaze.upperLimit = 12;
    gaze.eyesightDistance = 3.5f;
}

/// Empty for those whose story has no end.
Image markOf(Role role) {
    using enum Role;
    if (role == challenger || role == mallard) return Exclamation::kChallenge;
    for (const Role giver : {tutorial, teacher, rambler, builder, letter, berries, glasses, police}) {
        if (role == giver) return Exclamation::kQuest;
    }
    return {};
}

void addMark(Object& figure, NPC& npc, const CastMember& member) {
    const Image mark = markOf(member.role);
    // Bystanders, blockers and trainers, among others, end here without a mark.
    if (!mark) return;
    Object& holder = figure.add("mark", {0, kMarkHeight});
    // The tutorial has no last stage.
    if (member.role == Role::tutorial) holder.with<HideIfTrained>();
    holder.with<Exclamation>().with<HideWhileTalking>(npc).add("sign").with<Sprite>(mark).with<IdleBob>(
        IdleBob::Options{.moveAmount = {0, 0.06f}, .moveSpeed = {0, 4}, .randomStart = true});
}

void takeRole(NPC& npc, const CastMember& member) {
    const Role role = member.role;
    npc.id = member.id;
    // `NPC::start` raises the progress to this, so these two begin past stage 0 and make the
    // remark in `dialogue2` instead of telling a story.
    npc.startDialogue = role == Role::bystander || role == Role::blocker ? 1 : 0;
    npc.battle = role == Role::challenger || role == Role::mallard;
    npc.training = role == Role::trainer;
    npc.wonder = role == Role::wheel;
    npc.saveTransfer = role == Role::saveTransfer;
    npc.tutorial = role == Role::tutorial;
    npc.agent = role == Role::teacher;
    npc.builder = role == Role::builder;
    npc.police = role == Role::police;
    npc.mallard = role == Role::mallard;
}

void takeArms(NPC& npc, const CastMember& member) {
    npc.averageLevel = member.averageLevel;
    npc.weaponID = member.weaponId;
    npc.weaponLevel = member.weaponLevel;
    npc.hatLevel = member.hatLevel;
    npc.costumeLevel = member.costumeLevel;
    npc.cave = member.cave;
    // A cast member without an item pays in coins. The amount is copied in either case, but
    // `setUpBattle` reads it only when this is set.
    npc.coinPrize = !member.prize;
    npc.coinAmount = member.coins;
    if (member.prize) npc.battlePrize = *member.prize;
}

void addVariants(Object& object, const CastMember& member, const Placement& placement) {
    // Numbers the teachers from 1: the one whose id is `kFirstTeacher` becomes 1, the next one 2.
    if (member.role == Role::teacher) object.with<TalentScout>(member.id - NpcId::kFirstTeacher + 1);
    if (member.role == Role::witness) object.with<ChangeDialogueIfMallardBeaten>();
    if (!member.confusedText.empty()) {
        const auto& lines = TranslationList::fromAssets().npcTranslations.at(member.id);
        object.with<ChangeTextIfConfused>(lines.dialogue2.english, member.confusedText);
    }
    // An empty step means that the NPC stays where it is once beaten.
    if (placement.aside != Cell{}) {
        auto& move = object.attach<MoveNPCIfBeaten>();
        move.location = (placement.cell + placement.aside).centre();
        // Only a sideways step turns it, back towards the cell that it has left: one column to the
        // right, it ends up facing left.
        move.changeDirection = placement.aside.column != 0;
        move.direction = placement.aside.column > 0 ? Facing::left : Facing::right;
    }
}

}  // namespace

Object& addNpc(Object& parent, const Placement& placement) {
    // Looked up before anything is added, so an unknown name leaves `parent` as it was.
    const CastMember* member = findCastMember(placement.name);
    if (!member) throw std::invalid_argument("nobody in the cast is called \"" + placement.name + "\"");

    Object& object = parent.add(placement.name, placement.cell.centre())
                         .with<LevelPiece>(placement.level)
                         .with<BoxCollider>(kFootprint)
                         .with<ClickArea>(kTapSize, kTapOffset);
    // The role and the arms are plain fields of this component, so it is attached and filled
    // before the variants and the figure, whose mark needs a reference to it.
    NPC& npc = object.attach<NPC>();
    takeRole(npc, *member);
    takeArms(npc, *member);
    addVariants(object, *member, placement);

    // Starts inactive and is woken by `SleepOutOfView` on the first frame that finds it near the
    // view, so a large cast does not animate all at once.
    Object& figure = object.add("figure", {0, 0, kInFront}).inactive();
    addLook(figure, *member, placement.facing);
    addMark(figure, npc, *member);
    return object.with<SleepOutOfView>(figure);
}

}  // namespace mire
