/*
 * Runs an NPC's side of a conversation and prepares the battle that may follow. `awake` fills in
 * the texts, `onEnable` finds the avatar, and `start`, which needs that avatar, collects the
 * bubbles and the duck. From then on `update` polls the distance to the duck: in range, `say`
 * chooses on every frame between a story, a remark and a long talk by role and progress, and out
 * of range both bubbles come down. Since nothing is remembered about the choice, a change of
 * progress or text by a quest shows at once.
 */
#include "overworld/people/npc.h"

#include "core/overworld_globals.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/people/cast.h"
#include "overworld/people/gifts.h"
#include "overworld/people/speech_bubbles.h"
#include "shell/sfx.h"
#include "shell/transition.h"
#include "shell/tween/animate.h"
#include "text/translator.h"

namespace mire {
namespace {

constexpr int kVoices = 16;
constexpr float kTurnSeconds = 0.1f;
constexpr Vec2 kWipeLift{0, 0.5f};
constexpr int kEarthquakeGenerator = 10, kEarthquakeLevel = 3;

const TranslationList::NPCTranslation& linesOf(int id) { return TranslationList::fromAssets().npcTranslations.at(id); }

std::string translated(const TranslationList::Translation& text) { return Translator::GetTranslation(text); }

/// None unless the offset, in whole units, lies along an axis.
Facing facingAlong(Vec2 offset) {
    // Rounding comes first, so (0.3, -1.2) becomes (0, -1) and gives `down`, while (0.6, 0.8)
    // becomes (1, 1), a diagonal, and gives `none`, as (0, 0) does.
    const int dx = roundToInt(offset.x), dy = roundToInt(offset.y);
    if ((dx == 0) == (dy == 0)) return Facing::none;
    if (dx == 0) return dy > 0 ? Facing::up : Facing::down;
    return dx > 0 ? Facing::right : Facing::left;
}

}  // namespace

void NPC::awake() {
    const TranslationList& list = TranslationList::fromAssets();
    const TranslationList::NPCTranslation& own = linesOf(id);
    // The tutorial borrows only the three ordinary lines; the gloating and the long messages still
    // come from the NPC's own set.
    const TranslationList::NPCTranslation& lines = tutorial ? list.npcTutorial : own;
    dialogue = translated(lines.dialogue1);
    dialogue2 = translated(lines.dialogue2);
    dialogue3 = translated(lines.dialogue3);
    dialogueAfterBeatingPlayer = translated(own.dialogueAfterBeatingPlayer);
    if (dialogueAfterBeatingPlayer.empty()) {
        dialogueAfterBeatingPlayer = translated(linesOf(NpcId::kDefaultGloater).dialogueAfterBeatingPlayer);
    }
    longMessages = Translator::GetTranslation(own.longMessages);

    // These come last because they replace what was filled in above.
    if (wonder) dialogue = dialogueAfterBeatingPlayer = translated(list.npcWonderWheel.dialogue1);
    if (saveTransfer) dialogue = dialogueAfterBeatingPlayer = translated(list.npcSaveTransfer.dialogue1);
    if (training) dialogue = translated(list.npcTraining.dialogue1);
}

void NPC::onEnable() {
    animationAvatar = object().findInChildren<AnimationAvatarNoXML>();
    animationControl = animationAvatar->object().get<AnimationControl>();
    animationControl->StartState();
    // Before `start` has run there is no start direction to go back to, only `none`. Later, a
    // figure that is enabled again takes up its first pose, and `currentDirection` must follow it,
    // or `TurnTowardsDuck` would think that it had already turned.
    if (!started) return;
    currentDirection = startDirection;
    animationAvatar->ChangeDirection(startDirection);
}

void NPC::start() {
    SetXPs();
    // Must be worked out before the entry is raised below: with a `startDialogue` of 1 the entry
    // would no longer be under 1, and the gloating would be lost.
    const bool justBeatTheDuck = OverworldGlobals::currentNPCBattle == id && progressOf(id) < 1 && !tutorial;
    if (justBeatTheDuck) dialogue = dialogueAfterBeatingPlayer;
    progressOf(id) = std::max(progressOf(id), startDialogue);

    const CameraLinks& links = CameraLinks::get();
    bb = links.bigSpeechBubble;
    sb = links.smallSpeechBubble;
    duck = links.duck;
    duckAnimationControl = duck->object().findInChildren<AnimationControl>();
    startDirection = animationAvatar->duckDirection;
    started = true;
}

void NPC::SetXPs() {
    const Vec3 spot = object().position();
    std::array xp = RunStarter::SetXPs(averageLevel, spot.x, spot.y);
    // The spread is wider than the first challengers' level.
    for (float& skill : xp) skill = std::max(skill, 0.f);
    // The order of the names must match the order in which `RunStarter::SetXPs` returns the
    // skills.
    std::tie(powerXP, defenceXP, specialXP, speedXP, healthXP) = std::tuple_cat(xp);
}

bool NPC::duckIsWithin(float range) const { return distance(duck->position(), object().position().xy()) < range; }

void NPC::onMouseDown() {
    if (showingMessage) bb->hide = false;
}

void NPC::update() {
    // The order matters: nothing happens during a change of scene, the police story may rewrite
    // the text that is about to be shown, and a pending press is dealt with before the stage is
    // read again.
    if (isWaiting()) return;
    if (police) followPoliceStory();
    if (clickToGetEarthquake && Input::mouseDown()) handOverEarthquake();

    if (showMinorMessage) {
        justShowedMinor = true;
        return remark(dialogue2);
    }
    // Runs once, on the first frame after the minor message ends, to take down the small bubble
    // that it left up.
    if (std::exchange(justShowedMinor, false)) sb->showing = false;

    if (duckIsWithin(kTalkRange)) {
        talk();
    } else if (showingMessage) {
        stopTalking();
    }
}

bool NPC::isWaiting() {
    if (Transition::currentlyTransitioning) {
        // Half a frame is enough to idle through the first frame after the change: with frames of
        // 0.02 s, 0.01 is left, that frame takes it to -0.01 and still waits, and the next one
        // goes on.
        ready = Time::deltaTime() / 2;
        return true;
    }
    if (ready <= 0) return false;
    ready -= Time::deltaTime();
    return true;
}

// Once the police are beaten, a single remark replaces everything. Before that, the battle is
// offered only when the mallard has passed on the loot.
void NPC::followPoliceStory() {
    const TranslationList::NPCTranslation& lines = linesOf(NpcId::kPolice);
    if (progressOf(NpcId::kPolice) >= Story::kPoliceBeaten) {
        alwaysMinorDialogue = true;
        dialogue = dialogue2 = translated(lines.dialogueAfterBeatingPlayer);
    } else if (progressOf(NpcId::kMallard) == Story::kLootPassedOn) {
        battle = true;
        dialogue = translated(lines.dialogue3);
    }
}

void NPC::handOverEarthquake() {
    clickToGetEarthquake = false;
    // Moving the stage on also keeps `say` from finding the weapon due again in this same frame
    // and arming the press once more.
    progressOf(NpcId::kMallard) = Story::kLootPassedOn;
    bb->hide = true;
    giveItem(kEarthquakeGenerator, Inventory::Types::WEAPON, kEarthquakeLevel);
}

void NPC::talk() {
    // Silent while either bubble is up or the big one is hidden, so a visit does not repeat the
    // sound on every frame.
    if (!sb->showing && !bb->showing && !bb->hide) SFX::PlaySoundEffectWithID(SFX::SoundEffect::npc, id % kVoices);
    TurnTowardsDuck();
    OverworldGlobals::cave = cave;
    say();
    // Only the first frame of a visit lifts the hiding. On later frames a hidden panel stays
    // hidden until `onMouseDown` brings it back.
    if (!std::exchange(showingMessage, true)) bb->hide = false;
}

void NPC::say() {
    const int stage = progressOf(id);
    if (mallard) {
        Log::info("mallard: {} progress45: {}progress32: {}", mallard, progressOf(NpcId::kPolice), stage);
    }
    const bool earthquakeDue =
        mallard && stage == Story::kMallardBeaten && progressOf(NpcId::kPolice) == Story::kPoliceMet;
    // The builder's long talk is about the letter, so it depends on the letter giver's progress
    // and lasts until delivery. For the others it is the opening, at stage 0.
    const bool longTalkDue = builder ? progressOf(NpcId::kLetterGiver) == 1 && stage < Story::kLetterDelivered
                                     : stage == 0 && !longMessages.empty();
    // The first match wins, so the long talk comes before a tutorial or a story. The police stay
    // in the story branch at any stage, because `followPoliceStory` decides what they say there.
    if (longTalkDue) {
        talkAtLength(longMessages, false);
    } else if (builder && stage == Story::kLetterDelivered) {
        remark(dialogue3);
    } else if (tutorial) {
        talkAtLength({dialogue, dialogue2, dialogue3}, true);
    } else if (training || wonder || earthquakeDue || police || stage == 0) {
        tellStory(earthquakeDue);
    } else {
        remark(dialogue2);
    }
}

void NPC::tellStory(bool earthquakeDue) {
    if (earthquakeDue) {
        battle = false;
        // Armed after this frame's check in `update`, so the press that counts comes on a later
        // frame than the offer.
        clickToGetEarthquake = true;
    }
    // Done before the panel is shown, so that the opponent and the prize are in place by the time
    // it offers a battle.
    setUpBattle();
    if (alwaysMinorDialogue) return remark(dialogue);
    bb->ShowMessage(dialogue, *animationAvatar, battle, training, wonder, mallard, saveTransfer);
    onPanel_ = true;
}

void NPC::remark(const std::string& text) {
    // A story that has just been played through takes its page down, which would still ask for what it has been given.
    // A long talk keeps its last page, to be opened again by a tap.
    if (std::exchange(onPanel_, false)) bb->showing = false;
    sb->width = dialogue2Size.x;
    sb->height = dialogue2Size.y;
    sb->ShowMessage(text, *animationAvatar);
}

void NPC::talkAtLength(const std::vector<std::string>& pages, bool isTutorial) {
    // This is reached on every frame in range; without the check an open talk would keep starting
    // again at its first page.
    if (bb->showing) return;
    std::queue<std::string> queue;
    for (const std::string& page : pages) queue.push(page);
    bb->ShowMultiMessage(std::move(queue), *animationAvatar, isTutorial, !builder, agent, isTutorial ? 0 : id);
}

void NPC::stopTalking() {
    showingMessage = onPanel_ = false;
    bb->showing = sb->showing = false;
}

void NPC::setUpBattle() const {
    using namespace OverworldGlobals;
    selectedNPCBattle = id;
    Battle::BattleDetails opponent{.enemyPowerXP = powerXP,
                                   .enemyHealthXP = healthXP,
                                   .enemyDefenceXP = defenceXP,
                                   .enemySpeedXP = speedXP,
                                   .enemySpecialXP = specialXP,
                                   .enemyAvatar = *animationAvatar};
    opponent.equip(weaponID, weaponLevel, hatLevel, costumeLevel);
    Battle::setOpponent(opponent);
    Log::info("setting enemy health xp to {}", healthXP);
    // Halfway between the two, half a unit up: an NPC at (4, 2) and a duck at (3, 2) give (3.5,
    // 2.5).
    battleWipePosition = (object().position().xy() + duck->position()) / 2 + kWipeLift;

    if (coinPrize) {
        // An empty item marks a prize in coins, and clears what an earlier opponent may have left
        // here.
        currentPrize = nullptr;
        currentCoinPrize = coinAmount;
    } else {
        currentPrize = Items::GetItemFromIDAndType(battlePrize.itemId, battlePrize.type);
        currentPrizeLevel = battlePrize.level;
    }
}

void NPC::TurnTowardsDuck() {
    const Facing facing = facingAlong(duck->position() - object().position().xy());
    if (facing == Facing::none) return;
    currentAnimation = standingState(facing);
    // A standing duck is turned on every frame, even if the NPC faces the right way already; the
    // NPC itself goes on only when its direction has changed.
    if (!canNotTurn && !duck->IsMoving()) TurnDuck(standingState(OppositeDirection(facing)), facing);
    if (std::exchange(currentDirection, facing) == facing) return;

    if (const Ref<Animate> hop = object().findInChildren<Animate>()) hop->Replay();
    // The new pose is taken up 0.1 s into the hop. `ChangeDirection` reads the members at that
    // moment, so it uses the latest direction if the duck has moved round meanwhile.
    invoke(kTurnSeconds, [this] { ChangeDirection(); });
}

void NPC::TurnDuck(const std::string& anim, Facing dir) {
    duckAnimationControl->gotoAndPlay(anim);
    duck->avatar->Face(OppositeDirection(dir));
}

Facing NPC::OppositeDirection(Facing d) {
    // Indexed by the value of the enumerator, so it must stay in step with the order in which
    // `Facing` declares them.
    constexpr Facing kOpposites[] = {Facing::down, Facing::up, Facing::right, Facing::left, Facing::none};
    return kOpposites[static_cast<int>(d)];
}

void NPC::ChangeDirection() {
    animationAvatar->ChangeDirection(currentDirection);
    animationControl->gotoAndPlay(currentAnimation);
}

}  // namespace mire
