#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "text/translation_list.h"

namespace mire {

/// Gives texts in the current language. Words can be looked up once its object exists, which outlives every scene:
///
///     scene.add("translator").with<Translator>();
class Translator : public Component {
public:
    enum class Language { english, thai, french, spanish, german };

    static inline Ref<Translator> instance;
    /// Never saved. A new translator sets it to Spanish, so choose the language after making one.
    static inline Language language = Language::english;

    const TranslationList* translationList = &TranslationList::fromAssets();

    /// A word that cannot be found is logged as a warning and gives the empty text.
    static std::string GetTranslation(Word word);
    static std::string GetTranslation(std::string_view word);
    /// English stands in for an empty text, here and in the lookups above.
    static std::string GetTranslation(const TranslationList::Translation& translation);
    /// Empty texts stay empty.
    static std::vector<std::string> GetTranslation(const std::vector<TranslationList::Translation>& translations);

    void awake() override;
};

/// The two-letter code of a language ("en", "th", "fr", "es", "de"), and the language of a code.
std::string_view codeOf(Translator::Language language);
std::optional<Translator::Language> languageOfCode(std::string_view code);

/// `value` with `digits` decimals and the current language's decimal mark: "0.5" in English and Thai, "0,5" in
/// French, Spanish and German.
std::string decimal(float value, int digits);

/// "caption: value", with the space that French sets before the colon.
std::string captioned(std::string_view caption, std::string_view value);

/// `text` with every `placeholder` ("<x>") replaced by `value`, which is not searched in its turn.
std::string fillPlaceholder(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace mire
