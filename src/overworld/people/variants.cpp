/*
 * Adapts NPCs, their marks and a few pieces of scenery to the saved progress. Most of it is
 * settled once in start(), from the progress entry of an NPC or the tournament results. The
 * confused text, the marks and the dojo picture are also checked in each frame, as they can change
 * while the scene is loaded.
 */
#include "overworld/people/variants.h"

#include "core/levels.h"
#include "core/overworld_globals.h"
#include "engine/draw/sprite.h"
#include "overworld/people/cast.h"
#include "overworld/people/gifts.h"
#include "overworld/people/npc.h"
#include "overworld/terrain/level_pieces.h"
#include "shell/tween/animate.h"
#include "text/translator.h"

namespace mire {
namespace {

// Turns an average level per skill into a total that can be compared with the duck's.
constexpr int kSkills = 5;
/// A lead of this many levels, in all, either way spans the hues of a mark.
constexpr float kWidestLead = 50, kLevelsPerHue = 400;
constexpr Color kQuestColour{0.33f, 0.93f, 1};

}  // namespace

void MoveNPCIfBeaten::start() {
    NPC& npc = object().get<NPC>();
    if (progressOf(npc.id) <= 0) return;
    object().setLocalPosition(location);
    // Comes after the move, so that the piece settles at its new place.
    object().get<LevelPiece>().settle();
    if (!changeDirection) return;
    npc.animationAvatar->ChangeDirection(direction);
    npc.animationControl->startState = direction == Facing::down ? Animations::mStandFront : Animations::mStandSide;
    npc.animationControl->StartState();
}

void ChangeDialogueIfMallardBeaten::start() {
    NPC& npc = object().get<NPC>();
    if (progressOf(NpcId::kMallard) > 0) npc.dialogue = npc.dialogue2;
}

void ChangeTextIfConfused::update() {
    if (Translator::language != Translator::Language::english) return;
    const bool confused = OverworldGlobals::tournamentProgress.front() > 0 && !OverworldGlobals::canJump;
    // Written in both cases, so the normal text returns once the duck can jump.
    object().get<NPC>().dialogue2 = confused ? confusedText : normalText;
}

bool TalentScout::AlreadyTalkedTo(int i, bool skill) const {
    return i == id && OverworldGlobals::tournamentProgress.at(i) > 0 && skill;
}

void TalentScout::start() {
    const bool won = OverworldGlobals::tournamentProgress.at(id) > 0;
    // Scout 2 needs a win in entry 2, and leaves once the ability of the teacher at kFirstTeacher
    // + 1 is learnt.
    if (!won || AlreadyTalkedTo(id, abilityTaughtBy(NpcId::kFirstTeacher + id - 1))) object().setActive(false);
}

void Tornado::start() {
    // The order matters: a trained duck removes the whirlwind without marking it as having
    // appeared.
    if (Levels::DuckHasTrainedSomething() || std::exchange(appeared, true)) return object().destroy();
    duckBounce->setEnabled(true);
    duckBounce->Play();
}

void Exclamation::start() {
    const NPC& npc = *object().findInParents<NPC>();
    id = npc.id;
    Sprite& mark = *object().findInChildren<Sprite>();
    if (mark.image.name() == kChallenge) {
        // A duck with a total of 80 against an average of 12 leads by 80 - 60 = 20, which gives
        // the hue (20 + 50) / 400 = 0.175. The limits give 0 and 0.25.
        const float lead = clamp(Levels::GetTotalLevel() - kSkills * npc.averageLevel, -kWidestLead, kWidestLead);
        mark.color = Color::hsv((lead + kWidestLead) / kLevelsPerHue, 1, 1);
    } else if (mark.image.name() == kQuest) {
        mark.color = kQuestColour;
    }
    // Removes the mark at once if the story has already been played.
    update();
}

void Exclamation::update() {
    if (progressOf(id) != 0) object().destroy();
}

void TrainingNPC::update() {
    const Worlds world = OverworldGlobals::currentWorld;
    object().get<Sprite>().image = world == Worlds::FARM ? dojo : world == Worlds::CITY ? grandDojo : booth;
}

}  // namespace mire
