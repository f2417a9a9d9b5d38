// Checks the texts themselves: every table of every file in assets/text, NPC sets included.

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "engine/data.h"
#include "text/translation_list.h"

namespace mire {
namespace {

constexpr const char* kLanguages[] = {"english", "thai", "french", "spanish", "german"};

/// A table of languages, and the path that leads to it.
struct Record {
    std::string name;
    Data table;

    // A missing language reads as an empty text, which the blank check then reports.
    std::string in(const char* language) const { return table.text(language, ""); }
};

// Walks the data depth first and extends the name on the way: a key adds ":key" and an array item
// adds "[index]". For example, longMessages = [{english = "One"}] at the top of a.toml gives the
// record "a.toml:longMessages[0]".
void collect(const std::string& name, const Data& data, std::vector<Record>& records) {
    if (data.isArray()) {
        int index = 0;
        for (const Data& item : data.items()) collect(fmt::format("{}[{}]", name, index++), item, records);
        return;
    }
    const std::vector<std::string> keys = data.keys();
    // A table counts as a record when its first key holds text. An empty table is kept as well, so
    // that it fails the blank check instead of vanishing unseen.
    if (keys.empty() || data[keys.front()].isText()) return records.push_back({name, data});
    for (const std::string& key : keys) collect(name + ":" + key, data[key], records);
}

std::vector<Record> recordsOf(const std::vector<std::string>& files) {
    std::vector<Record> records;
    for (const std::string& file : files) collect(file, Data::load(file), records);
    return records;
}

std::vector<Record> allRecords() { return recordsOf(Assets::list("text")); }

/// Everything in angle brackets: placeholders and style tags alike.
std::multiset<std::string> tagsOf(const std::string& text) {
    // A multiset keeps repeats but not order: "<x> of <x>" gives "<x>" twice, so a translation
    // that drops one differs, while one that moves a tag within the sentence does not.
    std::multiset<std::string> tags;
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        tags.insert(text.substr(open, text.find('>', open) - open + 1));
    }
    return tags;
}

using Font = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The installed bold face of `family`; null rather than a substitute.
Font boldFont(const std::string& family) {
    const Font wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str())), FcPatternDestroy);
    // Fontconfig expects both substitutions to be applied to a pattern before it is matched.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    Font font(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* found = nullptr;
    if (font) FcPatternGetString(font.get(), FC_FAMILY, 0, &found);
    // A match returns the nearest font when the family is not installed, so the family actually
    // found is compared with the one asked for. The name found belongs to the font's pattern and
    // must be read before the reset.
    if (!found || family != reinterpret_cast<const char*>(found)) font.reset();
    return font;
}

bool hasGlyph(const Font& font, FcChar32 character) {
    FcCharSet* characters = nullptr;
    // The set still belongs to the font's pattern, so it is not destroyed here.
    FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &characters);
    return FcCharSetHasChar(characters, character);
}

std::vector<FcChar32> charactersOf(std::string_view text) {
    std::vector<FcChar32> characters;
    while (!text.empty()) {
        const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
        // The call stores one code point in the new element and returns how many bytes it used,
        // which moves the view to the next character: "é" takes two bytes and becomes U+00E9.
        text.remove_prefix(FcUtf8ToUcs4(bytes, &characters.emplace_back(), static_cast<int>(text.size())));
    }
    return characters;
}

TEST(Texts, EveryWordButTheLastHasARecord) {
    // Pins the number of words, so adding or removing one before `z` means changing this figure
    // too.
    EXPECT_EQ(static_cast<int>(Word::z), 432);
    for (int index = 0; index < static_cast<int>(Word::z); ++index) {
        const std::string_view name = TranslationList::nameOf(static_cast<Word>(index));
        EXPECT_TRUE(TranslationList::fromAssets().find(name)) << name;
    }
}

TEST(Texts, NoLanguageIsMissingOrBlank) {
    for (const Record& record : allRecords()) {
        for (const char* language : kLanguages) {
            // A text made only of spaces and line breaks counts as blank, just like a missing one.
            EXPECT_NE(record.in(language).find_first_not_of(" \n"), std::string::npos)
                << record.name << " in " << language;
        }
    }
}

TEST(Texts, PlaceholdersAndTagsAgreeAcrossLanguages) {
    for (const Record& record : allRecords()) {
        for (const char* language : kLanguages) {
            EXPECT_EQ(tagsOf(record.in(language)), tagsOf(record.in("english"))) << record.name << " in " << language;
        }
    }
}

TEST(Texts, WordsHoldExactlyThePlaceholdersThatTheGameFills) {
    // Not const, because the lookup below uses operator[]: a word that is not listed gets an empty
    // set, so its text may hold no tag at all. A new word with a placeholder needs an entry here.
    std::map<Word, std::multiset<std::string>> filled = {
        {Word::levelXItem, {"<x>"}},
        {Word::xLevels, {"<x>"}},
        {Word::roundX, {"<x>"}},
        {Word::collectedXCoins, {"<x>"}},
        {Word::youScoredXPoints, {"<x>"}},
        {Word::grantLevels, {"<x>", "<skill>"}},
        {Word::gainedXHealthLevels, {"<x>", "<skill>"}},
        {Word::endCutscene1, {"<duck_name>"}},
    };
    for (int index = 0; index < static_cast<int>(Word::z); ++index) {
        const auto word = static_cast<Word>(index);
        // Words without a record are passed over here; EveryWordButTheLastHasARecord reports them.
        if (const auto* record = TranslationList::fromAssets().find(TranslationList::nameOf(word))) {
            EXPECT_EQ(tagsOf(record->english), filled[word]) << TranslationList::nameOf(word);
        }
    }
}

TEST(Texts, NoTwoItemsShareAName) {
    const std::vector<Record> records = recordsOf({"text/items.toml"});
    for (const char* language : kLanguages) {
        // Starts anew for each language, so two items may share a name across languages but not
        // within one. The name put in beforehand also stops any item in this file from using it.
        std::set<std::string> taken = {"No Weapon"};  // the one name that is never translated
        for (const Record& record : records) {
            EXPECT_TRUE(taken.insert(record.in(language)).second) << record.name << " in " << language;
        }
    }
}

TEST(Texts, TheFontsHaveEveryGlyph) {
    const Font latin = boldFont("Quicksand"), thai = boldFont("Waree");
    // Stops the test here, since hasGlyph needs a font that is not null.
    ASSERT_TRUE(latin && thai) << "the fonts in packages.txt are not installed";

    for (const Record& record : allRecords()) {
        for (const char* language : kLanguages) {
            const bool isThai = std::string_view(language) == "thai";
            for (const FcChar32 character : charactersOf(record.in(language))) {
                // A line break needs no glyph. Thai texts may take a character from either font,
                // as they can mix in Latin letters and digits; the other languages must manage
                // with the Latin font alone.
                EXPECT_TRUE(character == '\n' || hasGlyph(latin, character) || (isThai && hasGlyph(thai, character)))
                    << fmt::format("U+{:04X} of {} in {}", character, record.name, language);
            }
        }
    }
}

}  // namespace
}  // namespace mire
