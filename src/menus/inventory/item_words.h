#pragma once

#include <string>

#include "text/translator.h"

namespace mire {

/// "Level 3", or "Quest item" for a level of 0.
inline std::string itemLevelText(int level) {
    if (level == 0) return Translator::GetTranslation(Word::questItem);
    return Translator::GetTranslation(Word::level) + " " + std::to_string(level);
}

}  // namespace mire
