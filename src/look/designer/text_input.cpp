#include "look/designer/text_input.h"

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/log.h"

namespace mire {
namespace {

constexpr float kSelectDelaySeconds = 0.1f, kBlinkSeconds = 1;
/// The hidden caret is as white as the field and keeps its room, so the name does not jog as it blinks.
constexpr const char *kCaret = "|", *kHiddenCaret = "<color=#FFF>|</color>";

void dropSeparators(std::string& text) {
    std::erase_if(text, [](char byte) { return byte == '~' || byte == '`'; });
}

}  // namespace

void TextInput::awake() { gt = object().findInChildren<Label>(); }

// Keys pressed on another panel are no part of the name.
void TextInput::onDisable() {
    keyboard.reset();
    keyboarded = false;
}

// The keyboard starts from the name, so that a click to mend it does not wipe what was typed.
void TextInput::onMouseDown() {
    keyboard = OnScreenKeyboard::open(text);
    keyboarded = true;
    selectSoon();
}

void TextInput::update() {
    if (selected) takeTyping();
    if (keyboarded) {
        dropSeparators(keyboard->text);
        text = keyboard->text;
    }
    showWithCaret();
    if (Input::mouseDown()) selected = false;
}

/// Later, because the press that leads here also deselects the field.
void TextInput::selectSoon() {
    invoke(kSelectDelaySeconds, [this] { Select(); });
}

void TextInput::takeTyping() {
    std::string typed = Input::typedText();
    dropSeparators(typed);
    applyTyping(text, typed, maxCharacters);
    if (typed.find_first_of("\r\n") != std::string::npos) Log::info("User entered their name: {}", text);
}

void TextInput::showWithCaret() {
    i += Time::deltaTime();
    if (i > kBlinkSeconds) i = 0;
    gt->setText(text + (selected && i > kBlinkSeconds / 2 ? kCaret : kHiddenCaret));
}

}  // namespace mire
