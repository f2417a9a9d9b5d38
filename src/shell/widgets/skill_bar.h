#pragma once

#include <string>

#include "core/levels.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/template.h"
#include "text/translation_list.h"

namespace mire {

class Label;
class Sprite;

/// The skill's name, and the heading of its training ("Power training").
Word skillWord(Levels::Skills skill);
Word trainingWord(Levels::Skills skill);
Image skillIcon(Levels::Skills skill);
/// "Level 12", in the current language.
std::string levelCaption(Levels::Skills skill);

/// Shows a skill's name, its level and the way to the next. In a mini-game it takes its skill from the scene, marks
/// where the run began, may train by time, and freezes at the dojo's cap.
class KeepSkillLevelProgress : public Behaviour, public Levels::GainDisplay {
public:
    Levels::Skills skill = Levels::Skills::power;
    bool increaseXpOverTime = false;
    float xpPerSecond = 0;
    /// It sits in the training-over box, and leaves the marks of the run alone.
    bool trainingOver = false;
    /// It sits on the inventory screen: it shows the way to level 100 and knows no cap.
    bool inventory = false;
    /// The cap has been reached.
    bool over = false;

    Ref<Sprite> bg, fg, icon;
    /// May be empty.
    Ref<Sprite> titlebg;
    Ref<Label> titleText, progressText;
    /// The floating "+12xp"; it has a label on or below its object.
    Template xpUp;

    void Init();
    void UpdateProgress();
    void showGain(int xp) override;

    void start() override;
    void update() override;

private:
    void showFraction(float fraction);
    void freezeAtCap();
};

/// The room that a skill bar takes, about the position given to `addSkillBar`. A card of this size fits behind it.
inline constexpr Vec2 kSkillBarSize{4.5f, 1.5f};

/// The skill's icon, name and bar, with nothing behind them.
///
///     addSkillBar(panel, "speed", {0, 1}, Levels::Skills::speed).inventory = true;
KeepSkillLevelProgress& addSkillBar(Object& parent, std::string name, Vec3 position, Levels::Skills skill);

}  // namespace mire
