/*
 * Parses the text files into translation records. Tables that pair a key with a member pointer
 * steer it: the key picks the member, whose type picks the `read` overload, so a set of dialogue
 * descends into texts and a text into languages. The files merge into one list, which `fromAssets`
 * builds once and then hands out as const.
 */
#include "text/translation_list.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/data.h"

namespace mire {

namespace {

using Translation = TranslationList::Translation;
using NPCTranslation = TranslationList::NPCTranslation;

// Expands the same list as the enumerators, so a word's value is the index of its name here.
#define MIRE_NAME(key) #key,
constexpr std::string_view kWordNames[] = {MIRE_WORDS(MIRE_NAME)};
#undef MIRE_NAME

template <class Member>
using Key = std::pair<std::string_view, Member>;

constexpr Key<std::string Translation::*> kLanguageKeys[] = {
    {"english", &Translation::english}, {"thai", &Translation::thai},     {"french", &Translation::french},
    {"spanish", &Translation::spanish}, {"german", &Translation::german},
};

constexpr Key<Translation NPCTranslation::*> kDialogueKeys[] = {
    {"dialogue1", &NPCTranslation::dialogue1},
    {"dialogue2", &NPCTranslation::dialogue2},
    {"dialogue3", &NPCTranslation::dialogue3},
    {"dialogueAfterBeatingPlayer", &NPCTranslation::dialogueAfterBeatingPlayer},
};

constexpr Key<NPCTranslation TranslationList::*> kSetKeys[] = {
    {"npcTraining", &TranslationList::npcTraining},
    {"npcTutorial", &TranslationList::npcTutorial},
    {"npcWonderWheel", &TranslationList::npcWonderWheel},
    {"npcSaveTransfer", &TranslationList::npcSaveTransfer},
};

/// The member of `owner` that `key` names, or null.
template <class Owner, class T, std::size_t N>
T* member(Owner& owner, const Key<T Owner::*> (&keys)[N], std::string_view key) {
    for (const auto& [name, pointer] : keys) {
        if (name == key) return &(owner.*pointer);
    }
    return nullptr;
}

void read(const Data& table, Translation& record) {
    for (const std::string& key : table.keys()) {
        const Data value = table[key];
        std::string* text = member(record, kLanguageKeys, key);
        if (!text) value.fail(fmt::format("\"{}\" is not a language", key));
        // An empty text counts as not yet given, so a language left as "" in one file can still be
        // filled by another.
        if (!text->empty()) value.fail("another file already has this text");
        *text = value.text();
    }
}

void read(const Data& table, NPCTranslation& set) {
    for (const std::string& key : table.keys()) {
        const Data value = table[key];
        if (Translation* line = member(set, kDialogueKeys, key)) {
            read(value, *line);
        } else if (key == "longMessages") {
            // Pages are appended, so a second file with long messages for the same set adds to
            // them instead of failing.
            for (const Data& page : value.items()) read(page, set.longMessages.emplace_back());
        } else {
            value.fail(fmt::format("\"{}\" is not a line of dialogue", key));
        }
    }
}

void readNumbered(const Data& table, std::vector<NPCTranslation>& sets) {
    for (const std::string& key : table.keys()) {
        // The type sets the range: a sign or a number above 255 is an error, and the check on
        // `end` refuses trailing characters, as in "7a".
        unsigned char id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size()) {
            table[key].fail(fmt::format("\"{}\" is not an NPC id", key));
        }
        // Ids may come in any order. Id 7 in an empty list makes eight sets, and 0 to 6 stay empty
        // unless their own tables follow.
        if (id >= sets.size()) sets.resize(id + 1);
        read(table[key], sets[id]);
    }
}

}  // namespace

const TranslationList& TranslationList::fromAssets() {
    // If a file throws, the static stays unset and the next call reads everything again.
    static const TranslationList all = [] {
        TranslationList list;
        for (const std::string& file : Assets::list("text")) {
            if (file.ends_with(".toml")) list.add(Data::load(file));
        }
        return list;
    }();
    return all;
}

std::string_view TranslationList::nameOf(Word word) { return kWordNames[static_cast<std::size_t>(word)]; }

void TranslationList::add(const Data& file) {
    for (const std::string& key : file.keys()) {
        if (key == "npc") {
            readNumbered(file[key], npcTranslations);
        } else if (NPCTranslation* set = member(*this, kSetKeys, key)) {
            read(file[key], *set);
        } else {
            // Any other key is taken as a word, in the enum or not. The record is made at first
            // sight, so one file can give its English and another its French.
            read(file[key], words_[key]);
        }
    }
}

const Translation* TranslationList::find(std::string_view word) const {
    // The map's transparent comparison takes the view as it is, without building a string.
    const auto found = words_.find(word);
    return found == words_.end() ? nullptr : &found->second;
}

}  // namespace mire
