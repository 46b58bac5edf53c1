/*
 * Checks how a top bar and its background are refitted when the screen's safe area shrinks and
 * grows. A detector compares the current area with the one it remembers on each tick and raises an
 * event on a difference, and the bar's controller reacts to that event only while enabled. Tests
 * therefore set the area first and tick afterwards.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/events/UIEventManager.h"
#include "ui/shell/NotchController.h"
#include "ui/shell/SafeAreaChangeDetection.h"

namespace {

// A top bar 120 units high across a 540 x 960 canvas, with a background behind it.
struct NotchControllerTest : uitest::UiFixture {
    engine::GameObject& canvas = MakeCanvas("HUD");
    engine::GameObject& background = MakeImage("Background", canvas, {0, 800}, {540, 160});
    // Built after the canvas and background, since the bar is a child of the one and its
    // controller is given the other.
    engine::GameObject& bar = MakeTopBar();
    engine::RectTransform& barRt = Rt(bar);

    engine::GameObject& MakeTopBar() {
        engine::GameObject& go = scene.CreateGameObject("TopBar", &canvas);
        go.SetActive(false); // fields first, then creation
        auto& rt = go.AddComponent<engine::RectTransform>();
        // The anchors span 0.875 to 1 of 960 units, or 840 to 960; with a zero size delta they
        // alone make the bar 120 high.
        rt.anchorMin = {0, 0.875f};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {};
        go.AddComponent<NotchController>(&Rt(background));
        go.SetActive(true);
        return go;
    }
    NotchController& notch() { return *bar.GetComponent<NotchController>(); }
};

TEST_F(NotchControllerTest, WithoutANotchNothingMoves) {
    EXPECT_FLOAT_EQ(barRt.anchorMax.y, 1);
    EXPECT_FLOAT_EQ(barRt.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(Rt(background).sizeDelta.y, 160);
}

TEST_F(NotchControllerTest, ASafeAreaChangeRefitsTheBarOnceHoweverOftenItComes) {
    SafeAreaChangeDetection detection; // remembers the whole screen
    engine::Screen::SetSafeArea({0, 0, 540, 900}); // a 60 px notch
    detection.Tick();
    EXPECT_FLOAT_EQ(barRt.anchorMax.y, 900.0f / 960.0f);
    EXPECT_FLOAT_EQ(Rt(background).sizeDelta.y, 160 + 60) << "the background reaches down by the shift";
    EXPECT_FLOAT_EQ(barRt.anchoredPosition.y, 18) << "a shifted bar is raised by the offset";

    // Going to 890 and back to 900 must end where the first change did. Results that added up
    // would show a raise above 18 and a background taller than 220.
    engine::Screen::SetSafeArea({0, 0, 540, 890});
    detection.Tick();
    engine::Screen::SetSafeArea({0, 0, 540, 900});
    detection.Tick();
    EXPECT_FLOAT_EQ(barRt.anchoredPosition.y, 18) << "not raised again by each change";
    EXPECT_FLOAT_EQ(Rt(background).sizeDelta.y, 220);

    engine::Screen::SetSafeArea({0, 0, 540, 960});
    detection.Tick();
    EXPECT_FLOAT_EQ(barRt.anchorMax.y, 1);
    EXPECT_FLOAT_EQ(barRt.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(Rt(background).sizeDelta.y, 160);
}

TEST_F(NotchControllerTest, AChangeWhileDisabledWaitsForTheNextChangeAfterEnabling) {
    SafeAreaChangeDetection detection;
    notch().SetEnabled(false);
    engine::Screen::SetSafeArea({0, 0, 540, 900});
    detection.Tick();
    // The tick above has already used up the change to 900, and enabling does not catch up on it,
    // so the anchor stays at 1 until the area changes again.
    notch().SetEnabled(true);
    EXPECT_FLOAT_EQ(barRt.anchorMax.y, 1);
    engine::Screen::SetSafeArea({0, 0, 540, 880});
    detection.Tick();
    EXPECT_FLOAT_EQ(barRt.anchorMax.y, 880.0f / 960.0f);
}

TEST_F(NotchControllerTest, AnUnchangedSafeAreaRaisesNothing) {
    SafeAreaChangeDetection detection;
    int changes = 0;
    UIEventManager::OnSafeAreaChanged.Subscribe(&changes, [&] { ++changes; });
    // This tick finds the area remembered at construction, the next one sees the change, and the
    // last finds it already remembered: one event from three ticks.
    detection.Tick();
    engine::Screen::SetSafeArea({0, 30, 540, 900});
    detection.Tick();
    detection.Tick();
    UIEventManager::OnSafeAreaChanged.Unsubscribe(&changes);
    EXPECT_EQ(changes, 1);
}

} // namespace
