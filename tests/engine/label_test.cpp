#include "engine/draw/label.h"

#include <set>

#include "engine/draw/detail/text_layout.h"
#include "engine/draw/detail/text_picture.h"
#include "support/engine_test.h"

namespace mire {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, OnlyKnownTagsAreRead) {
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
        EXPECT_EQ(label.textSize(), Label(plain, {.plain = true}).textSize()) << plain;
    }
    EXPECT_EQ(Label("<b>me</b>", {.plain = true}).plainText(), "<b>me</b>");
    EXPECT_EQ(Label("<b>é</b>ก").characterCount(), 2);
}

TEST_F(LabelTest, ColoursNest) {
    const RichText text = RichText::parse("a<#FF0000>b<b><color=#00F>c</color>d</b></color>e", true);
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
        wordStarts.insert(sentence.size());
        sentence += word;
    }
    for (const float width : {1.5f, 2.f, 2.5f, 3.f}) {
        const TextLayout layout(sentence, {.align = Align::left, .box = {width, 0}});
        EXPECT_GT(layout.lineCount, 1);
        EXPECT_EQ(layout.fontSize, TextStyle{}.size);
        for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs[i];
            EXPECT_FALSE(glyph.id & PANGO_GLYPH_UNKNOWN_FLAG);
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
        const Rect box = Rect::around({}, {test.style.box.x, test.style.box.y > 0 ? test.style.box.y : 100});
        const Rect ink = label.localBounds().grown(-0.02f);
        EXPECT_TRUE(box.contains(ink.min) && box.contains(ink.max)) << test.text;
    }
}

TEST_F(LabelTest, AScaleTweenRasterisesOnlyAFewTimes) {
    constexpr float kDensity = 72;
    const auto layout = std::make_shared<const TextLayout>("Level up!", TextStyle{.outline = 0.05f});
    TextPicture picture;
    const auto rasterisationsOver = [&](int frames, const auto& scaleAt) {
        int count = 0;
        for (int frame = 1; frame <= frames; ++frame, step()) {
            count += picture.refresh({layout, Label::kAllCharacters, kDensity * scaleAt(frame), kDensity});
        }
        return count;
    };
    EXPECT_LE(rasterisationsOver(30, [](int frame) { return frame / 25.f; }), 2);
    EXPECT_EQ(rasterisationsOver(120, [](int frame) { return 1 + 0.2f * std::sin(frame * 0.1f); }), 0);
    EXPECT_EQ(rasterisationsOver(60, [](int) { return 0.9f; }), 1);  // sharp again once it has settled
}

}  // namespace
}  // namespace mire
