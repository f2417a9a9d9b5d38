#pragma once

#include "core/inventory.h"
#include "engine/behaviour.h"

namespace mire {

class Label;
class Sprite;

/// Show the pop-up, play its fanfare and stop the game until it is clicked away. They grant nothing, and they add the
/// pop-up to a scene that has none. A `level` of 0 reads "quest item"; `id` of a skill is that of its QUEST item.
void announceItem(int id, Inventory::Types type, int level);
void announceSkill(int id);

/// The pop-up for an item just gained. It is shown while its object is active.
class NewItemDialogue : public Behaviour {
public:
    static inline Ref<NewItemDialogue> instance;

    Ref<Sprite> itemIcon;
    Ref<Label> nameText, levelText, descriptionText;

    /// Throws if there is no such item.
    void Init(int id, Inventory::Types type, int level);
};

/// The same for an ability just learnt.
class NewSkillDialogue : public Behaviour {
public:
    static inline Ref<NewSkillDialogue> instance;

    Ref<Sprite> itemIcon;
    Ref<Label> nameText, descriptionText;

    void Init(int id);
};

/// These add one, closed, to the loaded scene and publish it as `instance`.
NewItemDialogue& addNewItemDialogue();
NewSkillDialogue& addNewSkillDialogue();

/// On a pop-up's button: holds the game while it is shown, and hides it on a click or a gamepad's face button.
class ClickToCloseItemDialogue : public Behaviour {
public:
    Ref<Object> itemDialogue;
    /// The pop-up has found the game running, now or at an earlier showing.
    bool timeStopped = false;
    /// The press that is being held began near the button.
    bool mouseDown = false;

    explicit ClickToCloseItemDialogue(Object& dialogue) : itemDialogue(dialogue) {}

    void MouseUp();

    void onEnable() override { holdTime(); }
    void onDisable() override;
    void update() override;

private:
    void holdTime();
};

}  // namespace mire
