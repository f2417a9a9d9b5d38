#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/words.h"

namespace mire {

class Data;

/// Every text that the player reads, in five languages. docs/assets.md describes the files.
class TranslationList {
public:
    enum class Word {
#define MIRE_ENUMERATOR(key) key,
        MIRE_WORDS(MIRE_ENUMERATOR)
#undef MIRE_ENUMERATOR
    };

    /// One text. Any of its languages may be empty.
    struct Translation {
        std::string english, thai, french, spanish, german;
    };

    /// What one NPC says. A line that it does not have is empty.
    struct NPCTranslation {
        Translation dialogue1, dialogue2, dialogue3, dialogueAfterBeatingPlayer;
        std::vector<Translation> longMessages;
    };

    NPCTranslation npcTraining, npcTutorial, npcWonderWheel, npcSaveTransfer;
    /// By NPC id, up to the highest that has a set.
    std::vector<NPCTranslation> npcTranslations;

    /// All of assets/text, read at the first call.
    static const TranslationList& fromAssets();
    /// The word's key, which is the name of its table.
    static std::string_view nameOf(Word word);

    /// Adds the words and NPC sets of one file. Throws on an unknown key and on a text that is already there.
    void add(const Data& file);
    /// The record of that key, or null. The files may hold keys that `Word` does not.
    const Translation* find(std::string_view word) const;

private:
    std::map<std::string, Translation, std::less<>> words_;
};

using Word = TranslationList::Word;

}  // namespace mire
