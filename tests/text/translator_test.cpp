/*
 * Follows a text from the parsed TOML list, through the choice of language, to the returned string
 * or label, and checks number formats and placeholders on the way. The current language is static
 * and shared by all of these tests, so each one that depends on it sets it or adds a translator
 * first. Lookups by word also need a translator object, while a Translation passed in directly
 * does not.
 */
#include "text/translator.h"

#include <gmock/gmock.h>

#include "engine/data.h"
#include "engine/draw/label.h"
#include "support/engine_test.h"
#include "text/translated_labels.h"

namespace mire {
namespace {

using Language = Translator::Language;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TranslationList listOf(std::string_view source) {
    TranslationList list;
    list.add(Data::parse(source, "test.toml"));
    return list;
}

class TranslatorTest : public EngineTest {
protected:
    void addTranslator() {
        load([](Scene& scene) { scene.add("translator").with<Translator>(); });
        // Drops what loading logged, so that expectNotFound sees only the lines that the test
        // itself causes.
        Log::clear();
    }

    static void expectNotFound(std::string_view word) {
        // Exactly these two lines, in this order. The second is expected even where a translator
        // exists and only the word is unknown.
        EXPECT_THAT(Log::recent(), ElementsAre(HasSubstr(fmt::format("translation for the word: {}", word)),
                                               HasSubstr("There is no translator object")));
    }
};

TEST_F(TranslatorTest, StartsInSpanishAndOutlivesItsScene) {
    // Adding the translator must replace this choice with Spanish, which is why "Bosque" is
    // expected below and not "Wald".
    Translator::language = Language::german;
    addTranslator();
    load([](Scene&) {}, "Next");

    EXPECT_EQ(Translator::GetTranslation(Word::forest), "Bosque");
}

TEST_F(TranslatorTest, GivesAWordInEachLanguage) {
    addTranslator();
    const std::pair<Language, std::string> cases[] = {{Language::english, "Forest"},
                                                      {Language::thai, "ป่า"},
                                                      {Language::french, "Forêt"},
                                                      {Language::spanish, "Bosque"},
                                                      {Language::german, "Wald"}};
    for (const auto& [language, text] : cases) {
        Translator::language = language;
        EXPECT_EQ(Translator::GetTranslation(Word::forest), text);
        // The lookup by name must agree with the lookup by enum value.
        EXPECT_EQ(Translator::GetTranslation("forest"), text);
    }
}

TEST_F(TranslatorTest, EnglishStandsInForOneTextButNotInAnArray) {
    const TranslationList::Translation partial{.english = "Hello", .german = "Hallo"};
    Translator::language = Language::french;
    Log::clear();

    EXPECT_EQ(Translator::GetTranslation(partial), "Hello");
    // With neither French nor English there is nothing to fall back on, and the result is empty.
    EXPECT_EQ(Translator::GetTranslation(TranslationList::Translation{.german = "Hallo"}), "");
    // In an array the gap stays empty: the first item gives "" although its English text is
    // "Hello". Each result keeps the position of its source.
    EXPECT_THAT(Translator::GetTranslation(std::vector{partial, {.french = "Salut"}}), ElementsAre("", "Salut"));
    EXPECT_THAT(Log::recent(), IsEmpty());
}

TEST_F(TranslatorTest, AnUnknownWordIsLoggedAndEmpty) {
    addTranslator();
    // `z` only marks the end of the enum and has no record, which makes it a handy unknown word.
    EXPECT_EQ(Translator::GetTranslation(Word::z), "");
    expectNotFound("z");
}

TEST_F(TranslatorTest, FindsNothingWithoutItsObject) {
    Log::clear();
    // The word itself has a record, so it is the absence of a translator that makes the result
    // empty.
    EXPECT_EQ(Translator::GetTranslation(Word::forest), "");
    expectNotFound("forest");
}

TEST_F(TranslatorTest, OneLabelIsTranslatedOnceAndTheOtherFollowsTheLanguage) {
    addTranslator();
    // Has to come after addTranslator, which sets Spanish, and before the labels are built, since
    // the first one keeps the language it starts with.
    Translator::language = Language::english;
    Ref<Label> once, following;
    load([&](Scene& scene) {
        once = scene.add("round").with<TranslateText>(Word::roundX, "5").attach<Label>();
        following = scene.add("place").with<ChangeTextForMobile>(Word::forest).attach<Label>();
    });
    EXPECT_EQ(once->text(), "Round 5");
    EXPECT_EQ(following->text(), "Forest");

    Translator::language = Language::german;
    // One frame is enough for the following label to notice the new language.
    step();
    EXPECT_EQ(once->text(), "Round 5");
    EXPECT_EQ(following->text(), "Wald");
}

TEST(Numbers, TakeTheLanguagesDecimalMarkAndColon) {
    const std::pair<Language, std::string> cases[] = {{Language::english, "0.5"},
                                                      {Language::thai, "0.5"},
                                                      {Language::french, "0,5"},
                                                      {Language::spanish, "0,5"},
                                                      {Language::german, "0,5"}};
    for (const auto& [language, text] : cases) {
        Translator::language = language;
        // 0.49 is rounded to one decimal, not cut off: 0.5 and not 0.4.
        EXPECT_EQ(decimal(0.49f, 1), text);
    }
    Translator::language = Language::german;
    EXPECT_EQ(decimal(-2.25f, 2), "-2,25");
    // With no decimals there is no mark either.
    EXPECT_EQ(decimal(3, 0), "3");

    EXPECT_EQ(captioned("Dein Level", "12"), "Dein Level: 12");
    Translator::language = Language::french;
    // French puts a no-break space before the colon, so that the colon cannot wrap onto a line of
    // its own.
    EXPECT_EQ(captioned("Ton niveau", "12"), "Ton niveau\u00a0: 12");
    // The language outlasts this test, so it is set back.
    Translator::language = Language::english;
}

TEST(FillPlaceholder, ReplacesEveryOneOnce) {
    EXPECT_EQ(fillPlaceholder("<x> of <x> <skill>", "<x>", "5"), "5 of 5 <skill>");
    EXPECT_EQ(fillPlaceholder("Go <name><name>!", "<name>", ""), "Go !");
    // What was filled in is not searched again; otherwise a value that contains the placeholder
    // would be replaced without end.
    EXPECT_EQ(fillPlaceholder("Go <name>!", "<name>", "<name><name>"), "Go <name><name>!");
}

TEST(TranslationList, ReadsExtraWordsAndNpcSets) {
    // Id 12 comes before id 3 on purpose: a smaller id that follows must land in its own slot and
    // leave the larger one as it was.
    const TranslationList list = listOf(R"(
        extra.english = "Extra"
        npcTraining.dialogue1.thai = "ฝึก"
        npcWonderWheel.dialogue2.french = "Tourne"
        npc.12.dialogueAfterBeatingPlayer.english = "Ha"
        npc.12.longMessages = [{english = "One"}, {english = "Two"}]
        npc.3.dialogue3.german = "Drei")");

    ASSERT_TRUE(list.find("extra"));
    EXPECT_EQ(list.find("extra")->english, "Extra");
    EXPECT_EQ(list.npcTraining.dialogue1.thai, "ฝึก");
    EXPECT_EQ(list.npcWonderWheel.dialogue2.french, "Tourne");
    // The id is the index, so the highest id, 12, makes 13 entries, and the ids that the source
    // skips are empty ones.
    ASSERT_EQ(list.npcTranslations.size(), 13u);
    EXPECT_EQ(list.npcTranslations[3].dialogue3.german, "Drei");
    EXPECT_EQ(list.npcTranslations[12].dialogueAfterBeatingPlayer.english, "Ha");
    ASSERT_EQ(list.npcTranslations[12].longMessages.size(), 2u);
    EXPECT_EQ(list.npcTranslations[12].longMessages[1].english, "Two");
}

TEST(TranslationList, RefusesMisspeltKeysAndRepeatedTexts) {
    // The ids "-1" and "1a" check that an id must be digits throughout, not merely start like a
    // number. The last case is spelt correctly and fails only because the list already has an
    // English text for that word.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hello.frensh = 'Salut'", "not a language"},
        {"npc.1.dialog1.english = 'Hi'", "not a line of dialogue"},
        {"npc.-1.dialogue1.english = 'Hi'", "not an NPC id"},
        {"npc.1a.dialogue1.english = 'Hi'", "not an NPC id"},
        {"hello.english = 'Hi'", "already has this text"},
    };
    for (const auto& [source, problem] : cases) {
        // A new list for each case, so that nothing an earlier refused file may have added can
        // affect the next.
        TranslationList list = listOf("hello.english = 'Hello'");
        const Data file = Data::parse(source, "second.toml");
        EXPECT_THAT([&] { list.add(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(problem))) << source;
    }
}

}  // namespace
}  // namespace mire
