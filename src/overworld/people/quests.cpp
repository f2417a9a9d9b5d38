/*
 * Drives the quests by polling: on each frame a quest compares the shared progress, the inventory
 * and the distance to the duck, and moves on when they fit. Progress is what ties the quests
 * together, as with the letter, which one NPC gives and the builder takes, or the mallard and the
 * police, who wait for each other. `Quest::awake` finds the `NPC` on the same object, whose texts
 * and bubbles the quests then use or rewrite.
 */
#include "overworld/people/quests.h"

#include "core/player_info.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "overworld/people/cast.h"
#include "overworld/people/gifts.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "shell/transition.h"
#include "text/translator.h"

namespace mire {
namespace {

using Inventory::Types;

// Ids of quest items, counting up from 1 to 8. The order is part of the data: a new name in the
// middle would shift all that follow.
enum QuestItem { kRope = 1, kWood, kHammer, kRedBerries, kGreenBerries, kBlueBerries, kLetter, kGlasses };
constexpr int kMallet = 1, kGlamRockGlasses = 4;

/// Things are handed over from further off than an NPC talks.
constexpr float kHandOverRange = 2;
constexpr float kListeningSeconds = 1, kGlassesPrizeSeconds = 1;

template <class... Ids>
bool holds(Ids... ids) {
    // True only if every one of the ids is there.
    return (Inventory::ContainsInventoryItem(ids, Types::QUEST) && ...);
}

template <class... Ids>
void useUp(Ids... ids) {
    (Inventory::DeleteItemByTypeAndID(Types::QUEST, ids), ...);
}

}  // namespace

void Quest::awake() { npc_ = object().get<NPC>(); }

void LetterQuest::lateUpdate() {
    // Repeated on every frame, so the remark changes as soon as the builder has the letter, even
    // if that happens in the same visit to the scene.
    if (progressOf(NpcId::kBuilder) >= Story::kLetterDelivered) npc_->dialogue2 = npc_->dialogue3;
    if (progressOf(NpcId::kLetterGiver) > 0) return;
    // Waits for the panel to close, so that the announcement does not cover the talk. `giveLetter`
    // stays set, so a duck that has listened long enough gets the letter even if it walks off.
    if (giveLetter && !npc_->bb->isOpen()) {
        progressOf(NpcId::kLetterGiver) = 1;
        return giveItem(kLetter, Types::QUEST);
    }
    // Counts one unbroken stay: leaving after 0.9 s starts again from 0.
    timer = npc_->duckIsWithin(NPC::kTalkRange) ? timer + Time::deltaTime() : 0;
    if (timer > kListeningSeconds) {
        timer = 0;
        giveLetter = true;
    }
}

void Builder::start() {
    npc_->dialogue2 = fillPlaceholder(npc_->dialogue2, "<name>", PlayerInfo::name);
    // A bridge mended on an earlier visit is put right without the smoke, which only
    // `takeMaterials` sets off.
    if (progressOf(NpcId::kBuilder) > 0) FixBridge();
}

void Builder::FixBridge() {
    bridge->get<BoxCollider>().setEnabled(false);
    bridge->get<Sprite>().image = fixedBridge;
    materials->setActive(false);
}

void Builder::update() {
    if (npc_->duckIsWithin(kHandOverRange)) takeMaterials();
    // Only once it is talking, so that a duck that arrives with the scene hears it out too.
    if (npc_->showingMessage && progressOf(NpcId::kLetterGiver) == 1 && holds(kLetter)) giveIt = true;
    // The trade waits until the panel has been closed. `giveIt` keeps the decision for the frames
    // between.
    if (giveIt && !npc_->bb->isOpen()) tradeLetter();
}

void Builder::takeMaterials() {
    if (!holds(kRope, kWood)) return;
    if (Inventory::ContainsInventoryItem(kMallet, Types::WEAPON)) {
        // Rope and wood are there and the mallet is owned, but the mallet does not replace the
        // hammer, so the opening line says so.
        npc_->dialogue = Translator::GetTranslation(Word::cantUseMallet);
    }
    if (!holds(kHammer)) return;
    useUp(kRope, kWood, kHammer);
    // The maximum keeps a later stage: a builder at 2, letter delivered, would otherwise drop back
    // to 1.
    progressOf(NpcId::kBuilder) = std::max(progressOf(NpcId::kBuilder), Story::kBridgeMended);
    FixBridge();
    smoke->setActive(true);
}

void Builder::tradeLetter() {
    // Cleared first, and the letter is used up below, so the condition in `update` cannot hold
    // again and the hat is given once.
    giveIt = false;
    progressOf(NpcId::kBuilder) = Story::kLetterDelivered;
    useUp(kLetter);
    giveItem(kGlamRockGlasses, Types::HAT);
}

void BerryQuest::update() {
    // A reference, so setting it to 1 below also hides the berries at the end of this same frame.
    int& stage = progressOf(NpcId::kBerries);
    if (stage == 0 && npc_->duckIsWithin(kHandOverRange)) {
        startedQuest = true;
        if (holds(kRedBerries, kGreenBerries, kBlueBerries)) {
            stage = 1;
            useUp(kRedBerries, kGreenBerries, kBlueBerries);
            giveItem(prize.itemId, prize.type, prize.level);
        }
    }
    berries->setActive(startedQuest && stage == 0);
}

void GlassesQuest::start() {
    // The glasses are only taken when the prize is given, so holding them means that it is still owed.
    if (progressOf(NpcId::kGlasses) > 0 && holds(kGlasses)) promisePrize();
}

void GlassesQuest::promisePrize() {
    // The stage is already 1 while the prize is still a second away. If a change of scene is under
    // way by then, it waits another second, and if the scene is left altogether, `start` promises
    // the prize again.
    invoke(kGlassesPrizeSeconds, [this] {
        if (Transition::currentlyTransitioning) return promisePrize();
        GivePrize();
    });
}

void GlassesQuest::update() {
    int& stage = progressOf(NpcId::kGlasses);
    if (stage == 0 && npc_->duckIsWithin(kHandOverRange)) {
        // The blocker goes as soon as the duck comes near, with or without the glasses, which
        // opens the way to look for them.
        blockerDuck->setActive(false);
        if (holds(kGlasses)) {
            stage = 1;
            promisePrize();
        }
    }
    // From here on the finished state is set on every frame, so a scene entered after the quest
    // looks right too.
    if (stage == 0) return;
    glasses->setActive(false);
    blockerDuck->setActive(false);
    faceGlasses->setActive(true);
}

// After the NPC's own turning: the glasses are drawn from the front only.
void GlassesQuest::lateUpdate() {
    if (progressOf(NpcId::kGlasses) == 0 || npc_->animationAvatar->duckDirection == Facing::down) return;
    npc_->animationAvatar->ChangeDirection(Facing::down);
    // Also changes the pose that `NPC::onEnable` starts with when the figure wakes again, so it
    // comes back facing the front.
    npc_->animationControl->startState = Animations::mStandFront;
    npc_->animationControl->StartState();
}

void GlassesQuest::GivePrize() {
    // Taken together with the prize and not sooner, since holding them is the sign that the prize
    // is still owed.
    useUp(kGlasses);
    giveItem(prize.itemId, prize.type, prize.level);
}

void MallardQuestDuck::update() {
    // Holds only between meeting the police and beating them; afterwards the last texts are left
    // as they are.
    if (progressOf(NpcId::kPolice) != Story::kPoliceMet) return;
    npc_->dialogue = Translator::GetTranslation(Word::waitYouWereTalking);
    npc_->dialogue2 = Translator::GetTranslation(Word::rememberToBring);
}

void MallardQuestPolice::start() {
    // The police appear only after the mallard has been beaten; until then they take themselves
    // off the map.
    if (progressOf(NpcId::kMallard) > 0) return;
    // At once, or it would still talk in this frame.
    object().setActive(false);
    object().destroy();
}

void MallardQuestPolice::update() {
    int& stage = progressOf(NpcId::kPolice);
    // Coming near is enough to count as met. A later stage is left alone, so beaten police do not
    // fall back to 1.
    if (stage <= 0 && npc_->duckIsWithin(NPC::kTalkRange)) stage = Story::kPoliceMet;
}

}  // namespace mire
