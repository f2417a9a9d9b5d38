#pragma once

#include <string>

#include "engine/draw/label.h"
#include "shell/widgets/theme.h"
#include "text/translator.h"

namespace mire {

/// What a widget says: a word, translated now, or a text as it stands.
struct Caption {
    std::string text;

    Caption() = default;
    Caption(Word word) : text(Translator::GetTranslation(word)) {}
    Caption(std::string literal) : text(std::move(literal)) {}
    Caption(const char* literal) : text(literal) {}
};

/// A label on a child of its own, a layer in front of `position`.
///
///     addLabel(panel, "hint", {0, 0.4f}, Word::pickASkill, bodyText({5, 1}));
Label& addLabel(Object& parent, std::string name, Vec3 position, const Caption& caption,
                const TextStyle& style = {.size = TextSize::kBody});

}  // namespace mire
