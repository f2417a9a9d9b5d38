#pragma once

#include <string>
#include <utility>

#include "engine/behaviour.h"
#include "text/translation_list.h"

namespace mire {

/// Puts a word on its object's label, once: a later change of language leaves it as it is.
///
///     round.with<Label>().with<TranslateText>(Word::roundX, "2");
class TranslateText : public Behaviour {
public:
    explicit TranslateText(Word word = {}, std::string x = {}) : word(word), x(std::move(x)) {}

    Word word;
    /// Stands for every "<x>" in the text.
    std::string x;

    void start() override;
};

/// Keeps a word on its object's label, in the current language and on every kind of device.
class ChangeTextForMobile : public Behaviour {
public:
    explicit ChangeTextForMobile(Word mobileText = {}) : mobileText(mobileText) {}

    Word mobileText;

    void update() override;
};

}  // namespace mire
