#pragma once

#include <string>
#include <vector>

#include "core/inventory.h"
#include "look/duck.h"

namespace mire {

class BigSpeechBubble;
class DuckMovement;
class SmallSpeechBubble;

/// Most stories go from 0, not yet, to 1, done. These have two steps.
namespace Story {

inline constexpr int kBridgeMended = 1, kLetterDelivered = 2;
inline constexpr int kMallardBeaten = 1, kLootPassedOn = 2;
inline constexpr int kPoliceMet = 1, kPoliceBeaten = 2;

}  // namespace Story

/// Somebody who stands in the overworld and talks to a duck that comes near. What it says follows from its role and
/// from its entry of `OverworldGlobals::NPCprogress`; quests and variants on its object may rewrite its texts at any
/// time. While it offers a battle it keeps itself and its prize in the battle hand-off.
class NPC : public Behaviour {
public:
    /// A little more than a cell's width.
    static constexpr float kTalkRange = 1.3f;

    int id = 0;
    /// Its entry is raised to this when it starts.
    int startDialogue = 0;

    /// The opening, the remark once its story is over, and a third line; all taken from its set when it wakes.
    std::string dialogue, dialogue2, dialogue3, dialogueAfterBeatingPlayer;
    std::vector<std::string> longMessages;
    Vec2 dialogue2Size{5, 1.55f};
    /// It says `dialogue` in the small bubble.
    bool alwaysMinorDialogue = false;
    /// It does nothing but show `dialogue2`, wherever the duck is.
    bool showMinorMessage = false;
    /// It never turns the duck.
    bool canNotTurn = false;

    // Roles
    bool battle = false, training = false, wonder = false, saveTransfer = false, tutorial = false, agent = false;
    bool builder = false, police = false, mallard = false;

    // As an opponent
    float averageLevel = 0;
    float powerXP = 0, defenceXP = 0, specialXP = 0, speedXP = 0, healthXP = 0;
    int weaponID = 0, weaponLevel = 1, hatLevel = 1, costumeLevel = 1;
    bool cave = false;
    bool coinPrize = false;
    int coinAmount = 0;
    Inventory::InventoryObject battlePrize;

    Ref<DuckMovement> duck;
    Ref<BigSpeechBubble> bb;
    Ref<SmallSpeechBubble> sb;
    Ref<AnimationAvatarNoXML> animationAvatar;
    Ref<AnimationControl> animationControl, duckAnimationControl;

    bool started = false;
    /// Seconds to stay idle after a change of scene.
    float ready = 0;
    /// The duck is in range.
    bool showingMessage = false;
    bool justShowedMinor = false;
    /// The next press, anywhere, gives the mallard's weapon.
    bool clickToGetEarthquake = false;
    Facing startDirection = Facing::none, currentDirection = Facing::none;
    std::string currentAnimation;

    /// Whether the duck is nearer than that.
    bool duckIsWithin(float range) const;

    /// Spreads its skills about its average level, by the noise at its position.
    void SetXPs();
    /// Only towards a duck that is straight above, below or beside it.
    void TurnTowardsDuck();
    /// The duck faces an NPC that faces `dir`.
    void TurnDuck(const std::string& anim, Facing dir);
    static Facing OppositeDirection(Facing d);
    /// Takes up `currentDirection` and `currentAnimation`.
    void ChangeDirection();

    void awake() override;
    void onEnable() override;
    void start() override;
    void onMouseDown() override;
    void update() override;

private:
    bool isWaiting();
    void followPoliceStory();
    void handOverEarthquake();
    void talk();
    void say();
    void tellStory(bool earthquakeDue);
    void remark(const std::string& text);
    void talkAtLength(const std::vector<std::string>& pages, bool isTutorial);
    void stopTalking();
    void setUpBattle() const;

    /// Its one-page story is on the panel, put there in this visit.
    bool onPanel_ = false;
};

}  // namespace mire
