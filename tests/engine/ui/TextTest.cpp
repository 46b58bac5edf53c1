#include "UiTestSupport.h"

#include "engine/text/Localization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

#include <string>

#include <vector>

namespace {

using engine::Color;
using engine::TextRun;

TextRun Plain(const char* text, Color c = {1, 1, 1, 1}) { return {TextRun::Kind::Text, text, -1, c}; }
TextRun Sprite(int n, Color c = {1, 1, 1, 1}) { return {TextRun::Kind::Sprite, {}, n, c}; }

TEST(UiRichText, SplitsSpritesAndColoursIntoRuns) {
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1}, halfBlue{0, 0, 1, 128 / 255.0f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {Plain("plain")}},
        {"<sprite=1> 250 / h", {Sprite(1), Plain(" 250 / h")}},
        {"Get <color=#FF0000>Ann</color>!", {Plain("Get "), Plain("Ann", red), Plain("!")}},
        {"<color=#FF0000>a<color=#00FF00>b<sprite=6></color>c</color>d",
         {Plain("a", red), Plain("b", green), Sprite(6, green), Plain("c", red), Plain("d")}},
        {"<color=#0000FF80>x</color>", {Plain("x", halfBlue)}},
        // Not understood: kept as text.
        {"<b>bold</b> <sprite=x> <color=#12>", {Plain("<b>bold</b> <sprite=x> <color=#12>")}},
        {"a < b </color>", {Plain("a < b </color>")}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseRichText(c.text, white), c.runs) << c.text;
}

struct UiTextTest : uitest::UiFixture {};

TEST_F(UiTextTest, LocalizedTermRendersWithParametersAndFollowsTheLanguage) {
    engine::Localization loc("en", {{"profit", "<sprite=1> {Amount} / {Unit}"}, {"hello", "Hello {Name}"}});
    auto& canvas = MakeCanvas("Canvas");
    auto& label = MakeNode("Label", canvas, {}, {100, 40});
    auto& text = label.AddComponent<engine::Text>();
    text.SetLocalization(loc);
    text.SetTerm("profit");
    text.SetParameter("Amount", "12K");
    text.SetParameter("Unit", "min");
    EXPECT_EQ(text.text(), "<sprite=1> 12K / min");
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0].sprite, 1);

    text.SetParameter("Amount", "13K");
    EXPECT_EQ(text.text(), "<sprite=1> 13K / min");

    loc.SetTable("tr", {{"profit", "{Amount} / {Unit} <sprite=1>"}});
    loc.OnLanguageChanged.Raise();
    EXPECT_EQ(text.text(), "13K / min <sprite=1>");

    text.SetText("fixed"); // plain text replaces the term
    loc.OnLanguageChanged.Raise();
    EXPECT_EQ(text.text(), "fixed");
    scene.DestroyImmediate(label); // it listens to loc, which goes first
}

} // namespace

// A screen recolours a label without rewriting it (a theme, a price that becomes affordable): the
// untagged runs follow the new colour, a colour tag keeps its own.
TEST_F(UiTextTest, RecolouringALabelRecoloursItsUntaggedRuns) {
    auto& canvas = MakeCanvas("Canvas");
    auto& text = MakeNode("Label", canvas, {}, {100, 40}).AddComponent<engine::Text>();
    const engine::Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, red{1, 0, 0, 1};
    text.color = white;
    text.SetText("Rookie");
    text.color = black;
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.runs()[0].color, black);

    text.SetText("Get <color=#FF0000>Ann</color>");
    text.color = white;
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0].color, white);
    EXPECT_EQ(text.runs()[1].color, red);
}

namespace {

// A wrapped layout's lines as text, a sprite as "[s]".
std::vector<std::string> LinesOf(const engine::Text& text, const engine::Text::Layout& layout) {
    std::vector<std::string> lines;
    for (const engine::Text::Line& line : layout.lines) {
        std::string out;
        for (std::size_t r = line.begin.run; r < text.runs().size(); ++r) {
            if (r > line.end.run || (r == line.end.run && line.end.byte == 0)) break;
            const TextRun& run = text.runs()[r];
            const std::size_t from = r == line.begin.run ? line.begin.byte : 0;
            if (run.kind == TextRun::Kind::Sprite) {
                if (from == 0) out += "[s]";
                continue;
            }
            const std::size_t to = r == line.end.run ? line.end.byte : run.text.size();
            out += run.text.substr(from, to - from);
        }
        lines.push_back(out);
    }
    return lines;
}

float Width(const char* text, float size = 36) { return engine::TextMeasure::Shared().Advance(text, size, false); }

} // namespace

// Wrapping at the rect's width, measured in the window's own type: whole words move to the next
// line, a word wider than the rect breaks inside, newlines break, and every line fits.
TEST_F(UiTextTest, WrapBreaksLinesWhereTheyReachTheRectsWidth) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const float twoWords = Width("Hello there");
    const Case cases[] = {
        {"short", "Hello there", 1000, {"Hello there"}},
        {"exact fit", "Hello there", twoWords, {"Hello there"}},
        {"a hair short", "Hello there", twoWords - 1, {"Hello", "there"}},
        {"trailing spaces do not count", "Hello there   ", twoWords, {"Hello there"}},
        {"long word", "Unbreakable", Width("Unbrea") + 1, {"Unbrea", "kable"}},
        {"long word after a short one", "a Unbreakable", Width("Unbrea") + 1, {"a", "Unbrea", "kable"}},
        {"newlines", "one\n\ntwo three", 1000, {"one", "", "two three"}},
        {"a newline and a wrap", "one two\nthree", Width("three") + 1, {"one", "two", "three"}},
        {"across colour runs", "Get <color=#FF0000>Ann</color> now", Width("Get Ann") + 1, {"Get Ann", "now"}},
        {"an icon is a word", "<sprite=1> 250 per hour", Width("250 per") + 36 + Width(" ") + 1,
         {"[s] 250 per", "hour"}},
    };
    auto& canvas = MakeCanvas("Canvas");
    auto& text = MakeNode("Label", canvas, {}, {100, 40}).AddComponent<engine::Text>();
    text.wordWrap = true;
    for (const Case& c : cases) {
        text.SetText(c.text);
        const engine::Text::Layout& layout = text.WrappedIn({c.width, 1000});
        EXPECT_EQ(LinesOf(text, layout), c.lines) << c.name;
        for (const engine::Text::Line& line : layout.lines) EXPECT_LE(line.width, c.width + 0.01f) << c.name;
        EXPECT_FLOAT_EQ(layout.size, 36) << c.name;
        const float n = static_cast<float>(c.lines.size());
        EXPECT_FLOAT_EQ(layout.height, 36 + (n - 1) * 36 * text.lineSpacing) << c.name;
    }
}

// A wrapped text too tall for its rect shrinks a step at a time until its lines fit, no further than
// it may; a new text is laid out afresh.
TEST_F(UiTextTest, WrappedTextShrinksToFitTheHeightAndFollowsItsText) {
    auto& canvas = MakeCanvas("Canvas");
    auto& text = MakeNode("Label", canvas, {}, {100, 40}).AddComponent<engine::Text>();
    text.wordWrap = true;
    text.smallestShrink = 0.7f;
    text.SetText("We and our ad partners use data to show ads that fit you");
    const engine::Vector2 box{Width("We and our ad partners") + 1, 80};
    const engine::Text::Layout& tight = text.WrappedIn(box);
    EXPECT_LT(tight.size, 36);
    EXPECT_GE(tight.size, 36 * 0.7f);
    EXPECT_LE(tight.height, box.y);

    text.smallestShrink = 1;
    const engine::Text::Layout& kept = text.WrappedIn(box);
    EXPECT_FLOAT_EQ(kept.size, 36) << "no shrinking allowed: it keeps its size and overflows";
    EXPECT_GT(kept.height, box.y);
    EXPECT_GT(kept.lines.size(), 1u);

    text.SetText("Short");
    EXPECT_EQ(text.WrappedIn(box).lines.size(), 1u);
}
