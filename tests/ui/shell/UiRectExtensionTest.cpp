/*
 * Checks where UiRectExtension puts pointers and popups, in screen pixels for the flat forms and
 * through a camera for the 3D ones. PlacementFixture fixes the screen size and makes a canvas with
 * a target and a pointer; a test shapes the rects, calls a placement and reads back the position
 * or anchors, the pivot and the z rotation. Edges and sides run as parameterised tables, each row
 * a fresh fixture. WorldPlacement builds on the same fixture and adds the camera.
 */
#include "ui/shell/PanelTree.h"
#include "ui/shell/UiRectExtension.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;

// A 540 x 960 screen at scale 1; the target's bottom-left corner is its pivot.
struct PlacementFixture {
    engine::Scene scene;
    engine::GameObject& canvas = PanelTree::Root(scene.CreateGameObject("UI"), "Canvas", 0);
    engine::RectTransform& target = Rect("Target", {100, 50});
    engine::RectTransform& pointer = Rect("Pointer", {20, 20});

    // The screen size is static state, so each fixture sets it rather than rely on what an earlier
    // test left.
    PlacementFixture() { engine::Screen::SetSize(540, 960); }

    engine::RectTransform& Rect(const char* name, Vector2 size) {
        auto& rt = *PanelTree::Placed(canvas, name, {0, 0}, size).GetComponent<engine::RectTransform>();
        return rt;
    }
    // Z rotation in degrees, from 0 up to 360, for a turn about z alone, where atan2(z, w) is half
    // the angle. Adding 360 before fmod lifts negative angles: z = -0.707, w = 0.707 gives -90,
    // then 270.
    static float ZOf(const engine::GameObject& o) {
        return std::fmod(2 * std::atan2(o.localRotation.z, o.localRotation.w) / engine::kDegToRad + 360, 360.0f);
    }
};

struct ManualCase {
    const char* name;
    PointDirection direction;
    // Measures from the target's centre instead of its edge: Up gives 425 - 10 = 415 rather than
    // 400 - 10 = 390.
    bool forceMiddle;
    Vector2 expected; // the pointer's pivot in screen pixels
    float rotation;
    float scaleX;
};

class ManualPlacement : public ::testing::TestWithParam<ManualCase> {};

// Target from (100, 400) to (200, 450): centre (150, 425); offset 10.
TEST_P(ManualPlacement, PointerSitsOutsideTheEdgeAndPointsAtTheTarget) {
    PlacementFixture f;
    f.target.pivot = {0, 0};
    f.target.anchoredPosition = {100, 400};
    const ManualCase& c = GetParam();
    UiRectExtension::SetPositionByUIManual(f.pointer, f.target, 10, c.direction, /*ignorePivot=*/true, c.forceMiddle);
    EXPECT_NEAR(f.pointer.ScreenPosition().x, c.expected.x, 1e-3);
    EXPECT_NEAR(f.pointer.ScreenPosition().y, c.expected.y, 1e-3);
    EXPECT_NEAR(PlacementFixture::ZOf(f.pointer.gameObject()), c.rotation, 1e-3);
    EXPECT_EQ(f.pointer.gameObject().localScale.x, c.scaleX);
}

// The direction is the way the pointer faces, so it stands on the opposite side: Down sits above
// the target at 450 + 10 = 460, Left to its right at 200 + 10 = 210, Right to its left at 100 - 10
// = 90. The other coordinate stays on the target's centre.
INSTANTIATE_TEST_SUITE_P(
    Directions, ManualPlacement,
    ::testing::Values(ManualCase{"UpBelowTheBottomEdge", PointDirection::Up, false, {150, 390}, 0, 1},
                      ManualCase{"UpForcedToTheMiddle", PointDirection::Up, true, {150, 415}, 0, 1},
                      ManualCase{"DownAboveTheTopEdge", PointDirection::Down, false, {150, 460}, 180, 1},
                      ManualCase{"LeftBesideTheRightEdgeMirrored", PointDirection::Left, false, {210, 425}, 90, -1},
                      ManualCase{"RightBesideTheLeftEdge", PointDirection::Right, false, {90, 425}, 270, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManualPlacementOnlyHeight, MovesOnlyVerticallyAndMeasuresFromThePivotUnlessTold) {
    PlacementFixture f;
    f.target.pivot = {0, 0};
    f.target.anchoredPosition = {100, 400};
    // An x unrelated to the target, so that a sideways move by the call would show.
    f.pointer.anchoredPosition = {33, 0};
    const float x = f.pointer.ScreenPosition().x;
    UiRectExtension::SetPositionByUIManualOnlyHeight(f.pointer, f.target, 10, PointDirection::Up, false, false);
    EXPECT_NEAR(f.pointer.ScreenPosition().y, 400 - 25 - 10, 1e-3) << "from the pivot (the bottom edge) down";
    EXPECT_NEAR(f.pointer.ScreenPosition().x, x, 1e-3);
    // With both flags set, the pivot and the half height drop out: the centre 425 plus 10 is 435.
    UiRectExtension::SetPositionByUIManualOnlyHeight(f.pointer, f.target, 10, PointDirection::Down, true, true);
    EXPECT_NEAR(f.pointer.ScreenPosition().y, 425 + 10, 1e-3);
}

struct SideCase {
    const char* name;
    Vector2 popupSize;
    Vector2 point;
    // Where the popup's pivot lands, the middle of the side facing the point: half the target, 30,
    // plus the offset 10 puts it 40 pixels from the point.
    Vector2 expected;
    Vector2 pivot;
    float arrow;
};

class PopupSide : public ::testing::TestWithParam<SideCase> {};

// Target 60 x 60 around the point; offset 10 pixels.
TEST_P(PopupSide, FirstSideWithRoomWins) {
    PlacementFixture f;
    const SideCase& c = GetParam();
    f.target.sizeDelta = {60, 60};
    engine::RectTransform& popup = f.Rect("Popup", c.popupSize);
    engine::GameObject& arrow = f.Rect("Arrow", {10, 10}).gameObject();
    UiRectExtension::SetPositionByUI3DPosition(popup, c.point, 10, arrow, f.target);
    EXPECT_EQ(popup.pivot, c.pivot);
    EXPECT_NEAR(popup.ScreenPosition().x, c.expected.x, 1e-3);
    EXPECT_NEAR(popup.ScreenPosition().y, c.expected.y, 1e-3);
    EXPECT_NEAR(PlacementFixture::ZOf(arrow), c.arrow, 1e-3);
}

// On a screen 540 wide, a 200 wide popup at x 270 fits on both sides and goes right, from 310 to
// 510. At x 500 the right side would end at 740, so it goes left, from 460 down to 260. A 300 wide
// popup at x 270 would end at 610 or start at -70, which leaves below or above: at y 900 there is
// room down from 860, at y 60 up from 100.
INSTANTIATE_TEST_SUITE_P(
    Sides, PopupSide,
    ::testing::Values(SideCase{"RightWhenItFits", {200, 100}, {270, 480}, {310, 480}, {0, 0.5f}, 0},
                      SideCase{"LowerRightCornerGoesLeft", {200, 100}, {500, 80}, {460, 80}, {1, 0.5f}, 180},
                      SideCase{"WideNearTheTopGoesBelow", {300, 100}, {270, 900}, {270, 860}, {0.5f, 1}, 270},
                      SideCase{"WideAtTheBottomGoesAbove", {300, 100}, {270, 60}, {270, 100}, {0.5f, 0}, 90},
                      // Nothing fits: the side with more room vertically.
                      SideCase{"TooWideForAnySide", {600, 100}, {270, 480}, {270, 440}, {0.5f, 1}, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetPivot, ChangesThePivotWithoutMovingTheRect) {
    PlacementFixture f;
    f.target.anchoredPosition = {100, 400};
    // Changing the pivot alone would shift the rect about its anchored position, so SetPivot has
    // to correct the position as well; the centre taken here is the reference.
    const Vector2 centre = f.target.ScreenCenter();
    UiRectExtension::SetPivot(f.target, {1, 1});
    EXPECT_EQ(f.target.pivot, (Vector2{1, 1}));
    EXPECT_NEAR(f.target.ScreenCenter().x, centre.x, 1e-3);
    EXPECT_NEAR(f.target.ScreenCenter().y, centre.y, 1e-3);
}

} // namespace

namespace {

// The 3D forms, through a main camera at the origin looking along +z (60 degrees high): a point 10
// ahead falls on the middle of the screen.
struct WorldPlacement : PlacementFixture {
    engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    engine::camera::Camera& camera = cameraObject.AddComponent<engine::camera::Camera>();
    // SetPositionBy3DPosition is given no camera, so the tag is what marks this one as the main
    // camera.
    WorldPlacement() { cameraObject.SetTag("MainCamera"); }
};

TEST(UiRectExtension3D, TheHudPositionIsTheViewportPointOfTheMainCamera) {
    WorldPlacement f;
    const Vector2 middle = UiRectExtension::CalculateHud2DPosition(f.camera, {0, 0, 10});
    EXPECT_NEAR(middle.x, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.y, 0.5f, 1e-5f);
    const float top = std::tan(30 * engine::kDegToRad) * 10; // the upper edge at that depth
    EXPECT_NEAR(UiRectExtension::CalculateHud2DPosition(f.camera, {0, top, 10}).y, 1, 1e-4f);
}

TEST(UiRectExtension3D, AGivenDirectionAnchorsBesideThePointOnThatSide) {
    WorldPlacement f;
    struct Case {
        PointDirection direction;
        Vector2 pivot;
        int axis;     // 0: across, 1: up and down
        float side;   // +1: right of or above the point's viewport point, -1: left of or below it
    };
    for (const Case c : {Case{PointDirection::Left, {0, 0.5f}, 0, 1}, Case{PointDirection::Right, {1, 0.5f}, 0, -1},
                         Case{PointDirection::Down, {0.5f, 0}, 1, 1}, Case{PointDirection::Up, {0.5f, 1}, 1, -1}}) {
        // One pointer serves the four cases, so each call has to replace the anchors and pivot
        // left by the one before.
        UiRectExtension::SetPositionBy3DPosition(f.pointer, {0, 0, 10}, 1, c.direction);
        EXPECT_EQ(f.pointer.anchorMin, f.pointer.anchorMax);
        EXPECT_EQ(f.pointer.pivot, c.pivot);
        // Anchors are viewport fractions and the point falls on 0.5. Along the tested axis the
        // anchor must lie more than 0.01 from that on the expected side; across it, it must stay
        // at 0.5.
        const float along = c.axis == 0 ? f.pointer.anchorMin.x : f.pointer.anchorMin.y;
        EXPECT_GT((along - 0.5f) * c.side, 0.01f) << static_cast<int>(c.direction);
        EXPECT_NEAR(c.axis == 0 ? f.pointer.anchorMin.y : f.pointer.anchorMin.x, 0.5f, 1e-4f);
    }
}

// A popup 200 x 100 beside a point: in the middle it goes right; at the right edge, left, turning
// its arrow round; in the lower right corner still left (the Part's own example).
TEST(UiRectExtension3D, ThePopupTakesTheFirstSideWithRoom) {
    WorldPlacement f;
    engine::RectTransform& popup = f.Rect("Popup", {200, 100});
    engine::RectTransform& arrow = f.Rect("Arrow", {20, 20});
    // About 5.77 * 540 / 960 = 3.25. A point at 0.9 of that falls at viewport x 0.95, pixel 513,
    // which leaves no room for 200 pixels to its right.
    const float right = std::tan(30 * engine::kDegToRad) * 10 * 540 / 960; // the right edge at depth 10
    // At 0.85 of this the point is at viewport y 0.075, pixel 72; a popup 100 high centred there
    // spans 22 to 122, so the left side still has room.
    const float bottom = -std::tan(30 * engine::kDegToRad) * 10;
    struct Case {
        engine::Vector3 point;
        Vector2 pivot;
        float rotation;
    };
    for (const Case c : {Case{{0, 0, 10}, {0, 0.5f}, 0}, Case{{right * 0.9f, 0, 10}, {1, 0.5f}, 180},
                         Case{{right * 0.9f, bottom * 0.85f, 10}, {1, 0.5f}, 180}}) {
        UiRectExtension::SetPositionBy3DPosition(popup, c.point, 0.5f, arrow.gameObject());
        EXPECT_EQ(popup.pivot, c.pivot) << c.point.x << " " << c.point.y;
        EXPECT_NEAR(PlacementFixture::ZOf(arrow.gameObject()), c.rotation, 1e-3f);
    }
}

} // namespace
