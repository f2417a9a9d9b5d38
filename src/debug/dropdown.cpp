/*
 * Builds the head button and a hidden list of option buttons once, on awake, so options added
 * later get no button. Pressing the head toggles the list; pressing an option goes through
 * choose(), which finds the head and the list again by their child names.
 */
#include "debug/dropdown.h"

#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr Vec2 kHeadSize{3.2f, 0.9f}, kOptionSize{3, 0.75f};

}  // namespace

void Dropdown::awake() {
    const Ref<Object> list = object().add("list", {0, -kHeadSize.y, -1}).inactive();
    // The head's text comes from selected(), so `options` must already hold at least one entry
    // here, or at() throws.
    addButton(object(), "choices", {}, {.text = selected(), .color = ButtonColor::blue, .size = kHeadSize},
              [list] { list->setActive(!list->activeSelf()); });
    for (std::size_t i = 0; i < options.size(); ++i) {
        addButton(*list, options[i], {0, -kOptionSize.y * i},
                  {.text = options[i], .color = ButtonColor::white, .size = kOptionSize},
                  [self = Ref<Dropdown>(this), i] { self->choose(i); });
    }
}

void Dropdown::choose(std::size_t index) {
    value_ = index;
    object().child("choices").get<Button>().label().setText(selected());
    object().child("list").setActive(false);
    // Comes last, so a handler that calls selected() gets the new option.
    if (onValueChanged) onValueChanged();
}

}  // namespace mire
