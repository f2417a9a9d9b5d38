/*
 * Checks text from its source to its picture: parsing of tags, wrapping and shrinking into a box,
 * rasterising, and the cutting of overlong strings. RichText turns the source into plain text with
 * spans, TextLayout places its glyphs and settles on a font size, and TextPicture paints the
 * layout again only when it has to. Label puts these together, and the tests go through it or
 * reach for a single stage. Several tests mix scripts, because byte offsets, characters and glyphs
 * then differ in number. The cost of the work is checked by counters, not by a clock.
 */
#include "engine/draw/label.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/draw/cut_text.h"
#include "engine/draw/detail/text_layout.h"
#include "engine/draw/detail/text_picture.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, OnlyKnownTagsAreRead) {
    // Pairs of a source and the text it shows. Unknown or malformed tags stay as written, stray
    // closing tags vanish, and each byte that is not valid UTF-8, like a zero byte, becomes one
    // question mark.
    const std::pair<std::string, std::string> cases[] = {
        {"a <b><#FF8000>big</color></b> duck", "a big duck"},
        {"<color=#FFF>|</color><color=#11223344>x", "|x"},
        {"</b></color>stray", "stray"},
        {"1 < 2 <b>& 3</b> > <x> <i>", "1 < 2 & 3 > <x> <i>"},
        {"<#12345> <#GGGGGG> <color=red> <color=#> <b", "<#12345> <#GGGGGG> <color=red> <color=#> <b"},
        {"bad\xff\xe0\xb8", "bad???"},
        {std::string("a\0b", 3), "a?b"},
    };
    for (const auto& [source, plain] : cases) {
        const Label label(source);
        EXPECT_EQ(label.plainText(), plain);
        // The expected text is measured with tags switched off, as some of it still looks like
        // tags. Bold and colour must leave the size unchanged.
        EXPECT_EQ(label.textSize(), Label(plain, {.plain = true}).textSize()) << plain;
    }
    EXPECT_EQ(Label("<b>me</b>", {.plain = true}).plainText(), "<b>me</b>");
    EXPECT_EQ(Label("<b>é</b>ก").characterCount(), 2);
}

TEST_F(LabelTest, ColoursNest) {
    const RichText text = RichText::parse("a<#FF0000>b<b><color=#00F>c</color>d</b></color>e", true);
    // One entry per letter of "abcde". Closing the inner colour returns to the red around it, not
    // to none.
    const std::optional<Color> red = Color{1, 0, 0}, blue = Color{0, 0, 1}, colors[] = {{}, red, blue, red, {}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(text.spanAt(i).color, colors[i]) << i;
        EXPECT_EQ(text.spanAt(i).bold, i == 2 || i == 3) << i;
    }
}

TEST_F(LabelTest, ThaiWrapsBetweenWords) {
    std::string sentence;
    std::set<std::size_t> wordStarts;
    for (const char* word : {"เป็ด", "ของ", "คุณ", "เก็บ", "เหรียญ", "ได้", "มาก", "และ", "วิ่ง", "เร็ว"}) {
        // Byte offsets, to match the byte of a glyph; the words are joined without spaces, so only
        // a dictionary can tell where a line may break.
        wordStarts.insert(sentence.size());
        sentence += word;
    }
    for (const float width : {1.5f, 2.f, 2.5f, 3.f}) {
        // A height of 0 sets no limit, so the text must wrap at its full size and not shrink.
        const TextLayout layout(sentence, {.align = Align::left, .box = {width, 0}});
        EXPECT_GT(layout.lineCount, 1);
        EXPECT_EQ(layout.fontSize, TextStyle{}.size);
        for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs[i];
            EXPECT_FALSE(glyph.id & PANGO_GLYPH_UNKNOWN_FLAG);
            // Y points up, so a new line lies more than a font size below the glyph before. Thai
            // vowels and tone marks also shift up and down, but by less than that.
            const bool opensLine = glyph.position.y < layout.glyphs[i - 1].position.y - layout.fontSize;
            EXPECT_TRUE(!opensLine || wordStarts.contains(glyph.byte)) << width << " at byte " << glyph.byte;
        }
    }
}

TEST_F(LabelTest, ShrinksNoMoreThanItsBoxNeeds) {
    const struct {
        std::string text;
        TextStyle style;
        int lines;
        // The size to keep at least, so a layout that shrinks further than its box demands fails
        // even though it fits.
        float leastSize;
    } cases[] = {
        {"Retry", {.box = {3, 1}}, 1, 0.4f},
        {"You gained three levels", {.box = {3, 1}}, 2, 0.4f},
        {"You gained three levels", {.box = {3, 1}, .wrap = false}, 1, 0.24f},
        {"You gained three levels and a hat to go with them", {.box = {3, 0.7f}}, 2, 0.22f},
        {"Geschwindigkeit", {.box = {2.5f, 2}}, 1, 0.29f},
        {std::string(60, 'W'), {.box = {3, 0}}, 9, 0.4f},
    };
    for (const auto& test : cases) {
        const Label label(test.text, test.style);
        EXPECT_EQ(label.lineCount(), test.lines) << test.text;
        EXPECT_GE(label.fittedSize(), test.leastSize) << test.text;
        // The box is centred on the origin; where its height is 0, and so unlimited, 100 stands in
        // for it.
        const Rect box = Rect::around({}, {test.style.box.x, test.style.box.y > 0 ? test.style.box.y : 100});
        // Drawn in by 0.02 on each side to allow a slight overrun of the ink.
        const Rect ink = label.localBounds().grown(-0.02f);
        EXPECT_TRUE(box.contains(ink.min) && box.contains(ink.max)) << test.text;
    }
}

TEST_F(LabelTest, AScaleTweenRasterisesOnlyAFewTimes) {
    constexpr float kDensity = 72;
    const auto layout = std::make_shared<const TextLayout>("Level up!", TextStyle{.outline = 0.05f});
    TextPicture picture;
    // Counts how often refresh reports that it painted. The picture is carried over from one call
    // to the next, so the order of the three checks below matters.
    const auto rasterisationsOver = [&](int frames, const auto& scaleAt) {
        int count = 0;
        for (int frame = 1; frame <= frames; ++frame, step()) {
            count += picture.refresh({layout, Label::kAllCharacters, kDensity * scaleAt(frame), kDensity});
        }
        return count;
    };
    // Grows from 0.04 to 1.2 of full size.
    EXPECT_LE(rasterisationsOver(30, [](int frame) { return frame / 25.f; }), 2);
    // Swings between 0.8 and 1.2, which the picture left by the growth must serve as it is.
    EXPECT_EQ(rasterisationsOver(120, [](int frame) { return 1 + 0.2f * std::sin(frame * 0.1f); }), 0);
    EXPECT_EQ(rasterisationsOver(60, [](int) { return 0.9f; }), 1);  // sharp again once it has settled
}

// A server may send a name of a megabyte: laying it out and painting it must cost what the label shows, and no more.
TEST_F(LabelTest, TheWorkOfATextGrowsNoFasterThanItAndAVeryLongOneIsCut) {
    std::string shortText, longText;
    while (shortText.size() < 400) shortText += "<b>Grand</b> <#FF8000>ก้าวหน้า</color> déjà vu! שלום ";
    while (longText.size() < 1'000'000) longText += "Quackers ";
    // At most: one at the size asked for, one at half of it, one that breaks words, the halvings, and the last.
    constexpr int kMostLayouts = 10;
    const TextStyle styles[] = {
        {.size = 0.25f, .box = {8, 1.5f}},
        {.size = 0.4f, .box = {3, 0.45f}, .wrap = false},
        {.outline = 0.05f},
    };
    for (const TextStyle& style : styles) {
        for (const std::string* text : {&shortText, &longText}) {
            // The counters run on through the whole program, so only the difference from this
            // snapshot belongs to the layout below.
            const TextWork before = textWork;
            const auto layout = std::make_shared<const TextLayout>(*text, style);
            TextPicture picture;
            ASSERT_TRUE(picture.refresh({layout, Label::kAllCharacters, 72, 72}));
            const std::int64_t characters = layout->text.characterCount(), glyphs = std::ssize(layout->glyphs);
            ASSERT_LE(characters, Label::kMostCharacters) << text->size();
            EXPECT_LE(textWork.layouts - before.layouts, kMostLayouts) << text->size();
            ASSERT_LE(textWork.charactersShaped - before.charactersShaped, kMostLayouts * characters) << text->size();
            // Right-to-left words are walked back over.
            ASSERT_LE(textWork.charactersWalked - before.charactersWalked, 2 * characters) << text->size();
            // Guards the limits above: a layout that placed next to nothing would meet them all.
            ASSERT_GT(glyphs, characters / 2);
            const bool unknown = layout->glyphs.back().id & PANGO_GLYPH_UNKNOWN_FLAG;
            EXPECT_TRUE(text != &longText || !unknown) << "the ellipsis is in the font";
            const std::string& plain = layout->text.plain;
            for (const TextLayout::Glyph& glyph : layout->glyphs) {
                // Character and byte must name the same place in the plain text. The offset is
                // counted from the start for each glyph, which is affordable because the text has
                // been cut.
                ASSERT_EQ(glyph.character, g_utf8_pointer_to_offset(plain.data(), plain.data() + glyph.byte));
            }
        }
    }
    const Label label(longText);
    EXPECT_EQ(label.plainText(), cutText(longText, Label::kMostCharacters));
    // The word and its space are nine characters. The limit leaves room for a whole number of them
    // besides the ellipsis, and the last space is then dropped; another limit may end inside a
    // word and change both expectations here.
    EXPECT_THAT(label.plainText(), testing::EndsWith("Quackers…"));
    EXPECT_EQ(label.characterCount(), Label::kMostCharacters - 1) << "the space before the ellipsis goes";
    EXPECT_EQ(Label(shortText).plainText(), RichText::parse(shortText, true).plain);
}

TEST_F(LabelTest, ACutEndsInAnEllipsisBetweenTwoCharactersAsTheyAreRead) {
    const struct {
        std::string text;
        // The limit counts code points and includes the ellipsis: 7 leaves six letters of
        // "Quackers". If the cut would part a character from its mark, or split a joined emoji, it
        // moves back to before the whole cluster, even if only the ellipsis is left. A limit of 0
        // leaves no room for that either.
        int most;
        std::string cut;
    } cases[] = {
        {"Quackers", 8, "Quackers"},
        {"Quackers", 7, "Quacke…"},
        {"Quackers the duck", 14, "Quackers the…"},
        {"日本語テキスト", 4, "日本語…"},
        {"ลมหมุนแรง", 5, "ลมห…"},  // the vowel below stays with its consonant
        {"ก้าว", 3, "ก้…"},
        {"ก้าว", 2, "…"},  // and so does a tone mark
        {"e\u0301te\u0301", 3, "e\u0301…"},
        {"e\u0301te\u0301", 2, "…"},
        {"\U0001F469\u200D\U0001F467 x", 4, "\U0001F469\u200D\U0001F467…"},
        {"\U0001F469\u200D\U0001F467 x", 3, "…"},
        {"ab\xff\xfe!!", 4, "ab\xff…"},
        {"abcd", 1, "…"},
        {"abcd", 0, ""},
        {"", 3, ""},
    };
    for (const auto& [text, most, cut] : cases) {
        EXPECT_EQ(cutText(text, most), cut) << text << " to " << most;
    }
}

}  // namespace
}  // namespace mire
