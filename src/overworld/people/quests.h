#pragma once

// The five quests. Each goes on the object of its NPC, after it, and keeps its state in that NPC's progress entry.
#include "core/inventory.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace mire {

class NPC;

class Quest : public Behaviour {
public:
    void awake() override;

protected:
    Ref<NPC> npc_;
};

/// Hands over a letter for the builder, once the duck has listened for a second and the panel is down.
class LetterQuest : public Quest {
public:
    bool giveLetter = false;
    /// Seconds for which the duck has been near without a break.
    float timer = 0;

    void lateUpdate() override;
};

/// Mends the bridge for rope, wood and a hammer, and gives a hat for the letter.
class Builder : public Quest {
public:
    /// The bridge has a sprite, and a box collider that bars it.
    Ref<Object> bridge, smoke;
    /// Holds the three pick-ups, which would otherwise be back once they are used up.
    Ref<Object> materials;
    Image fixedBridge = "overworld/people/bridgeMended";
    /// The letter is to be traded as soon as the panel is down.
    bool giveIt = false;

    void FixBridge();

    void start() override;
    void update() override;

private:
    void takeMaterials();
    void tradeLetter();
};

/// Gives its prize for three kinds of berries, which only show once the duck has met it.
class BerryQuest : public Quest {
public:
    /// Not saved.
    static inline bool startedQuest = false;

    Ref<Object> berries;
    Inventory::InventoryObject prize;

    void update() override;
};

/// Gives its prize a second after it gets its glasses back, and wears them from then on.
class GlassesQuest : public Quest {
public:
    /// In the way to the glasses until the duck has come near their owner.
    Ref<Object> blockerDuck;
    Ref<Object> glasses, faceGlasses;
    Inventory::InventoryObject prize;

    void GivePrize();

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    void promisePrize();
};

/// Gets nervous once the duck has talked to the police.
class MallardQuestDuck : public Quest {
public:
    void update() override;
};

/// Is absent until the mallard is beaten, and notes that the duck has met it.
class MallardQuestPolice : public Quest {
public:
    void start() override;
    void update() override;
};

}  // namespace mire
