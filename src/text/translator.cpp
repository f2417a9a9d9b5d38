/*
 * Resolves a word to text by way of its name and the list's record, and shapes numbers and
 * captions to the same language. That language is one static value, read at each call, so a change
 * shows in the next result but not in strings already handed out. Looking up a word needs a
 * translator that has awoken; the other functions work without one.
 */
#include "text/translator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/object.h"

namespace mire {

namespace {

const std::string& inCurrentLanguage(const TranslationList::Translation& translation) {
    switch (Translator::language) {
        case Translator::Language::thai: return translation.thai;
        case Translator::Language::french: return translation.french;
        case Translator::Language::spanish: return translation.spanish;
        case Translator::Language::german: return translation.german;
        default: return translation.english;
    }
}

using enum Translator::Language;
constexpr std::pair<Translator::Language, std::string_view> kCodes[] = {
    {english, "en"}, {thai, "th"}, {french, "fr"}, {spanish, "es"}, {german, "de"}};

}  // namespace

// The latest translator to awake becomes the one that lookups use.
void Translator::awake() {
    language = Language::spanish;
    instance = this;
    object().keepAcrossScenes();
}

std::string Translator::GetTranslation(Word word) { return GetTranslation(TranslationList::nameOf(word)); }

std::string Translator::GetTranslation(std::string_view word) {
    // No instance, no list and an unknown word all take the same way out, through the warnings to
    // an empty text.
    const TranslationList* list = instance ? instance->translationList : nullptr;
    if (const auto* translation = list ? list->find(word) : nullptr) return GetTranslation(*translation);

    Log::warning("Could not find translation for the word: {}", word);
    Log::warning("There is no translator object. Add it from the duck stats menu");
    return {};
}

std::string Translator::GetTranslation(const TranslationList::Translation& translation) {
    const std::string& text = inCurrentLanguage(translation);
    return text.empty() ? translation.english : text;
}

std::vector<std::string> Translator::GetTranslation(const std::vector<TranslationList::Translation>& translations) {
    std::vector<std::string> texts;
    // Skips the fallback to English, and gives one text for each record, so the indexes of both
    // lists agree.
    for (const auto& translation : translations) texts.push_back(inCurrentLanguage(translation));
    return texts;
}

std::string_view codeOf(Translator::Language language) {
    // The result is dereferenced unchecked, so every language needs its row in `kCodes`.
    return std::ranges::find(kCodes, language, &std::pair<Translator::Language, std::string_view>::first)->second;
}

std::optional<Translator::Language> languageOfCode(std::string_view code) {
    const auto* found = std::ranges::find(kCodes, code, &std::pair<Translator::Language, std::string_view>::second);
    if (found == std::end(kCodes)) return {};
    return found->first;
}

std::string decimal(float value, int digits) {
    // This format ignores the locale and writes a point, so 2.5 with one digit is "2.5" first and
    // "2,5" after the swap.
    std::string text = fmt::format("{:.{}f}", value, digits);
    const Translator::Language language = Translator::language;
    if (language == french || language == spanish || language == german) std::ranges::replace(text, '.', ',');
    return text;
}

std::string captioned(std::string_view caption, std::string_view value) {
    const bool spaced = Translator::language == Translator::Language::french;
    // The space is a no-break one, which keeps the colon on the caption's line.
    return fmt::format("{}{}: {}", caption, spaced ? "\u00a0" : "", value);
}

std::string fillPlaceholder(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder matches at every position, so the loop would never end.
    if (placeholder.empty()) return text;
    // Each search resumes behind the inserted value. Otherwise a value that holds the placeholder
    // itself would be replaced for ever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace mire
