#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"

namespace mire {

class Label;
struct OnScreenKeyboard;

/// The field for the duck's name, shown on the first label on or below its object. It refuses "~" and "`", which part
/// the records of the transfer code.
class TextInput : public Behaviour {
public:
    /// It does not bind the on-screen keyboard.
    int maxCharacters = 100;
    std::string text;
    Ref<Label> gt;
    /// Seconds into the caret's blink.
    float i = 0;
    /// It takes what is typed.
    bool selected = true;
    /// The on-screen keyboard that a tap opened, and whether its text is the name.
    std::shared_ptr<OnScreenKeyboard> keyboard;
    bool keyboarded = false;

    void Select() { selected = true; }

    void awake() override;
    void onEnable() override { selectSoon(); }
    void onDisable() override;
    void onMouseDown() override;
    void update() override;

private:
    void selectSoon();
    void takeTyping();
    void showWithCaret();
};

}  // namespace mire
