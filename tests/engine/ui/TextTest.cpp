#include "UiTestSupport.h"

#include "engine/text/Localization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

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
