#include "UiTestSupport.h"

#include "engine/ui/SafeArea.h"

namespace {

using engine::Vector2;

struct RectTransformTest : uitest::UiFixture {};

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedMin, expectedSize; // in canvas units
};

// The parent spans canvas (100, 200) to (300, 300).
const RectCase kRectCases[] = {
    {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 30}, {175, 235}, {50, 30}},
    {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {110, 205}, {180, 90}},
    {"top-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20}, {255, 275}, {40, 20}},
    {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 20}, {100, 210}, {200, 20}},
    {"part span, left pivot", {.25f, .5f}, {.75f, .5f}, {0, .5f}, {0, 0}, {10, 40}, {150, 230}, {110, 40}},
    {"offset pivot", {0, 0}, {0, 0}, {.25f, .75f}, {20, 40}, {40, 40}, {110, 210}, {40, 40}},
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotPositionAndSizeDelta) {
    auto& canvas = MakeCanvas("Canvas");
    auto& parent = MakeNode("Parent", canvas, {100, 200}, {200, 100});
    auto& child = MakeNode("Child", parent, {}, {});
    auto& rt = Rt(child);
    for (const RectCase& c : kRectCases) {
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const engine::Rect r = rt.rect();
        const Vector2 min = rt.LocalToCanvas({r.x, r.y});
        EXPECT_NEAR(min.x, c.expectedMin.x, 1e-3f) << c.name;
        EXPECT_NEAR(min.y, c.expectedMin.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.expectedSize.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.expectedSize.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, ScaleFactorComesFromTheReferenceResolution) {
    struct Case {
        int width, height;
        float match, expected;
    };
    for (const Case& c : {Case{540, 960, 0, 1}, Case{1080, 1920, 0, 2}, Case{1080, 1080, 1, 1.125f},
                          Case{1080, 1080, 0.5f, 1.5f}}) {
        engine::Screen::SetSize(c.width, c.height);
        auto& canvas = MakeCanvas("Canvas");
        canvas.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.GetComponent<engine::Canvas>()->scaleFactor(), c.expected, 1e-4f);
        scene.DestroyImmediate(canvas);
    }

    engine::Screen::SetSize(1080, 1920);
    auto& canvas = MakeCanvas("Canvas");
    auto& node = MakeNode("Node", canvas, {260, 470}, {20, 20});
    const Vector2 centre = Rt(node).ScreenCenter();
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
}

TEST_F(RectTransformTest, RotationScaleAndPivotChangeMapPointsAsExpected) {
    auto& canvas = MakeCanvas("Canvas");
    auto& node = MakeNode("Node", canvas, {100, 100}, {40, 20});
    auto& rt = Rt(node);
    rt.SetRotationZ(90);
    EXPECT_NEAR(rt.rotationZ(), 90, 1e-3f);
    Vector2 p = rt.LocalToCanvas({40, 0}); // the bottom-right corner turns to straight above the pivot
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 140, 1e-3f);
    Vector2 back = rt.CanvasToLocal(p);
    EXPECT_NEAR(back.x, 40, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);

    rt.SetRotationZ(0);
    node.localScale = {-1, 1, 1}; // mirrored: the rectangle extends to the left of the pivot
    EXPECT_TRUE(rt.ContainsCanvasPoint({80, 110}));
    EXPECT_FALSE(rt.ContainsCanvasPoint({120, 110}));

    node.localScale = {1, 1, 1};
    const Vector2 cornerBefore = rt.LocalToCanvas({rt.rect().x, rt.rect().y});
    rt.SetPivotKeepingPosition({0.5f, 1});
    const Vector2 cornerAfter = rt.LocalToCanvas({rt.rect().x, rt.rect().y});
    EXPECT_NEAR(cornerAfter.x, cornerBefore.x, 1e-3f);
    EXPECT_NEAR(cornerAfter.y, cornerBefore.y, 1e-3f);

    rt.SetScreenPosition({300, 400});
    const Vector2 pivotOnScreen = rt.ScreenPosition();
    EXPECT_NEAR(pivotOnScreen.x, 300, 1e-3f);
    EXPECT_NEAR(pivotOnScreen.y, 400, 1e-3f);
}

TEST_F(RectTransformTest, SafeAreaFitsAnchorsAndFollowsChanges) {
    auto& canvas = MakeCanvas("Canvas");
    auto& area = MakeNode("Safe", canvas, {}, {});
    auto& safe = area.AddComponent<engine::SafeArea>();
    engine::Screen::SetSafeArea({0, 48, 540, 864});
    safe.Update();
    const engine::Rect r = Rt(area).rect();
    EXPECT_NEAR(r.height, 864, 1e-3f);
    EXPECT_NEAR(Rt(area).LocalToCanvas({r.x, r.y}).y, 48, 1e-3f);
    EXPECT_NEAR(Rt(area).anchorMax.y, 912.0f / 960, 1e-5f);
}

} // namespace
