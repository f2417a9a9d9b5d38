#pragma once

// Small behaviours on or below an NPC's object, by which the progress changes where it is and what it says.
#include <string>

#include "engine/draw/image.h"
#include "look/duck.h"

namespace mire {

class Animate;

/// Stands elsewhere once it is beaten.
class MoveNPCIfBeaten : public Behaviour {
public:
    /// A local position.
    Vec2 location;
    bool changeDirection = false;
    Facing direction = Facing::down;

    void start() override;
};

/// Opens with its second line once the mallard is beaten.
class ChangeDialogueIfMallardBeaten : public Behaviour {
public:
    void start() override;
};

/// In English, tells a duck that has won the Forest's tournament and cannot jump what to do about it.
class ChangeTextIfConfused : public Behaviour {
public:
    std::string normalText, confusedText;

    ChangeTextIfConfused(std::string normal, std::string confused)
        : normalText(std::move(normal)), confusedText(std::move(confused)) {}

    void update() override;
};

/// A teacher, who is there from the winning of a tournament until the lesson is learnt.
class TalentScout : public Behaviour {
public:
    /// 1 to 4: jumping, climbing, flying, swimming; also its place in `OverworldGlobals::tournamentProgress`.
    int id;

    explicit TalentScout(int scoutId) : id(scoutId) {}

    bool AlreadyTalkedTo(int i, bool skill) const;

    void start() override;
};

/// The whirlwind that drops an untrained duck into the world, once in a run of the program.
class Tornado : public Behaviour {
public:
    static inline bool appeared = false;

    Ref<Animate> duckBounce;

    explicit Tornado(Ref<Animate> bounce) : duckBounce(bounce) {}

    void start() override;
};

/// The mark over an NPC whose story is yet to be played. An opponent's goes from red to green as the duck outgrows it.
class Exclamation : public Behaviour {
public:
    static constexpr const char* kChallenge = "overworld/people/exclamation";
    static constexpr const char* kQuest = "overworld/people/exclamationQuestion";

    int id = 0;

    void start() override;
    void update() override;
};

/// Shows the dojo of the world that the duck is in.
class TrainingNPC : public Behaviour {
public:
    Image dojo = "overworld/farm/dojo", booth = "overworld/common/booth", grandDojo = "overworld/city/dojo";

    void update() override;
};

}  // namespace mire
