// UI type as the window shows it: texts of a few sizes in TrueType with anti-aliased edges, where
// and as large as their rects say, an inline icon as high as its text, and a resized window that
// sets its texts afresh at their new size rather than stretching the old glyphs.
#include "DesktopTestSupport.h"

#include "core/data/ShippedContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::desktop::FrameImage;

constexpr Color kGround{0.08f, 0.106f, 0.176f, 1}; // the panels' navy
constexpr Color kInk{1, 1, 1, 1};

// A label on the 1080 x 1920 reference frame: its rect (bottom left corner and size, reference
// units) and its type size.
struct Label {
    const char* text;
    float x, y, width, height, fontSize;
    bool bold;
};

// Small label, body, button and title sizes of the house style.
constexpr Label kLabels[] = {
    {"Small label 28 px", 60, 1500, 900, 60, 28, false},
    {"Body text in 36", 60, 1300, 900, 70, 36, false},
    {"BUY NOW 44", 60, 1100, 900, 80, 44, true},
    {"Title 64", 60, 860, 900, 110, 64, true},
};
constexpr Label kPrice{"Price <sprite=1> 250", 60, 600, 900, 80, 44, true};

// How a text's pixels lie over the ground: their box (window pixels from the top left), and how
// many are glyph cores (the text colour) or edges (between ground and text colour).
struct Ink {
    long cores = 0, edges = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    double EdgeShare() const { return cores + edges ? static_cast<double>(edges) / static_cast<double>(cores + edges) : 0; }
};

// Where a pixel lies between the ground (0) and the text colour (1); -1 when it is neither's mix.
float Along(const std::uint8_t* p) {
    float t = 0;
    const float ground[3] = {kGround.r, kGround.g, kGround.b};
    for (int i = 0; i < 3; ++i) t += (p[i] / 255.0f - ground[i]) / (1 - ground[i]);
    t /= 3;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(p[i] / 255.0f - (ground[i] + (1 - ground[i]) * t)) > 0.03f) return -1;
    return t;
}

Ink InkIn(const FrameImage& image, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            const float t = Along(image.Pixel(x, y));
            if (t < 0.08f) continue;
            (t > 0.92f ? ink.cores : ink.edges)++;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class UiTypeScreenshotTest : public qvtest::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        GameObject& canvas = scene.CreateGameObject("Screen");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().referenceResolution = {1080, 1920};
        GameObject& ground = Node(canvas, "Ground", 0, 0, 1080, 1920);
        ground.GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
        ground.GetComponent<engine::RectTransform>()->sizeDelta = {};
        ground.AddComponent<engine::Image>().color = kGround;
        for (const Label& label : kLabels) Add(canvas, label);
        Add(canvas, kPrice);

        session.emplace(loop, feed);
        painter.emplace();
        painter->SetInlineSprites(std::make_shared<const engine::desktop::InlineSpriteSheet>(
            engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json")));
        session->SetUiPainter([this](ImDrawList& list) { painter->Paint(scene, list); });
    }
    void TearDown() override {
        painter.reset(); // its textures go with the window's context
        session.reset();
    }

    GameObject& Node(GameObject& parent, const std::string& name, float x, float y, float width, float height) {
        GameObject& node = scene.CreateGameObject(name, &parent);
        auto& rt = node.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {width, height};
        return node;
    }
    void Add(GameObject& canvas, const Label& label) {
        auto& text = Node(canvas, label.text, label.x, label.y, label.width, label.height).AddComponent<engine::Text>();
        text.fontSize = label.fontSize;
        text.bold = label.bold;
        text.color = kInk;
        text.alignment = engine::TextAlignment::MiddleLeft;
        text.SetText(label.text);
    }

    FrameImage Frame() {
        session->PollEvents();
        session->CaptureNextFrame();
        loop.RunFrame(1.0f / 60);
        EXPECT_TRUE(session->lastCapture().has_value());
        return session->lastCapture().value_or(FrameImage{});
    }

    // The window grown to a size; false when the window system would not.
    bool Resize(int width, int height) {
        SDL_SetWindowSize(session->window().handle(), width, height);
        for (int i = 0; i < 50; ++i) {
            session->PollEvents();
            const auto size = session->window().DrawableSize();
            if (size.width == width && size.height == height) return true;
            SDL_Delay(10);
        }
        return false;
    }

    // A label's rect in window pixels from the top left, at a canvas scale.
    static void RectOf(const Label& label, float scale, int frameHeight, int& x0, int& y0, int& x1, int& y1) {
        x0 = static_cast<int>(std::lround(label.x * scale));
        x1 = static_cast<int>(std::lround((label.x + label.width) * scale));
        y1 = frameHeight - static_cast<int>(std::lround(label.y * scale));
        y0 = frameHeight - static_cast<int>(std::lround((label.y + label.height) * scale));
    }
    static Ink InkOf(const FrameImage& frame, const Label& label, float scale) {
        int x0, y0, x1, y1;
        RectOf(label, scale, frame.height, x0, y0, x1, y1);
        return InkIn(frame, x0, y0, x1, y1);
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    std::optional<engine::desktop::DesktopSession> session;
    std::optional<engine::UiPainter> painter;
};

TEST_F(UiTypeScreenshotTest, TextsOfEachSizeShowInSmoothTypeWithinTheirRectsAndAsLargeAsTheirSize) {
    const FrameImage frame = Frame();
    ASSERT_EQ(frame.width, 540);
    const float scale = 0.5f;
    long inkOutsideRects = InkIn(frame, 0, 0, frame.width, frame.height).cores;
    for (const Label& label : kLabels) {
        SCOPED_TRACE(label.text);
        const Ink ink = InkOf(frame, label, scale);
        inkOutsideRects -= ink.cores;
        ASSERT_GT(ink.cores + ink.edges, 150) << "the text shows";
        EXPECT_GT(ink.cores, 10) << "with solid glyph cores";
        // Anti-aliased: many pixels mix ground and ink, not a hard-edged bitmap of two levels.
        EXPECT_GT(ink.EdgeShare(), 0.2);
        // As high as its size says: its capitals and digits reach most of the way up the line
        // (ascender to descender is the size in pixels), no higher.
        const float pixels = label.fontSize * scale;
        const int inkHeight = ink.maxY - ink.minY + 1;
        EXPECT_GT(inkHeight, pixels * 0.6f);
        EXPECT_LE(inkHeight, pixels + 1);
        // Left aligned at its rect, middle of its height.
        int x0, y0, x1, y1;
        RectOf(label, scale, frame.height, x0, y0, x1, y1);
        EXPECT_NEAR(ink.minX, x0, 3);
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, (y0 + y1) / 2.0, pixels * 0.25f);
    }
    const Ink price = InkOf(frame, kPrice, scale);
    EXPECT_EQ(inkOutsideRects - price.cores, 0) << "no text outside its rect";
}

// The cash icon stands inline between the words, as high as the text's size.
TEST_F(UiTypeScreenshotTest, TheInlineIconIsItsAuthoredImageAtTheTextsHeight) {
    const FrameImage frame = Frame();
    int x0, y0, x1, y1;
    RectOf(kPrice, 0.5f, frame.height, x0, y0, x1, y1);
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    long green = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qvtest::HueOf(frame.Pixel(x, y)) == qvtest::Hue::Green) {
                ++green;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GT(green, 100) << "the green note shows";
    const float pixels = kPrice.fontSize * 0.5f; // 22
    // The note fills its square across and 0.6 of it down (the image's own proportions).
    EXPECT_NEAR(maxX - minX + 1, pixels, 2);
    EXPECT_NEAR(maxY - minY + 1, pixels * 0.6f, 2);
    const Ink word = InkIn(frame, x0, y0, minX, y1);
    const Ink amount = InkIn(frame, maxX + 1, y0, x1, y1);
    EXPECT_GT(word.cores, 20) << "\"Price\" before it";
    EXPECT_GT(amount.cores, 20) << "\"250\" after it";
    EXPECT_NEAR((minY + maxY) / 2.0, (word.minY + word.maxY) / 2.0, pixels * 0.3f) << "on the line";
}

// Grown by half, the window sets each text at its new pixel size: the glyphs are half as large
// again and their edges as thin as before, so that the share of edge pixels falls. Stretched
// glyphs would keep it, or blur wider.
TEST_F(UiTypeScreenshotTest, AResizedWindowSetsItsTextsAfreshAtTheNewSize) {
    const FrameImage before = Frame();
    if (!Resize(810, 1440)) GTEST_SKIP() << "the window system would not resize the window";
    const FrameImage after = Frame();
    ASSERT_EQ(after.width, 810);
    for (const Label& label : kLabels) {
        SCOPED_TRACE(label.text);
        const Ink small = InkOf(before, label, 0.5f), large = InkOf(after, label, 0.75f);
        ASSERT_GT(small.cores, 0);
        const double grown = static_cast<double>(large.maxY - large.minY + 1) / (small.maxY - small.minY + 1);
        EXPECT_NEAR(grown, 1.5, 0.15);
        EXPECT_LT(large.EdgeShare(), small.EdgeShare() * 0.9) << "edges stay one pixel wide";
        EXPECT_GT(large.EdgeShare(), 0.1) << "and still smooth";
    }
}

} // namespace
