// The camera optimisation in the real game scene: a main panel takes the navigation bars away and
// gives them back as they were or as the navigation asked meanwhile; a full-screen panel stops the
// court camera drawing the court.
#include "tests/host/HeadlessGame.h"

#include "core/events/UIEventManager.h"
#include "court/camera/NavigationBars.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

struct CameraOptimizationTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};

    CameraOptimizationTest() {
        game.StartUpWithSeatedPlayer();
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    static bool On(int bar) { return NavigationBars::Current().IsOn(bar); }
    std::uint32_t Culling() { return engine::camera::Camera::Main(game.host->scene())->cullingMask; }
    void OpenCourts() {
        UIEventManager::OpenCourtsPanel(QueueType::Original);
        Frames(30);
    }
    void CloseCourts() {
        UIEventManager::CloseCourtsPanel();
        Frames(30);
    }
};

TEST_F(CameraOptimizationTest, AMainPanelTakesTheBarsAwayAndGivesThemBackAsTheyWere) {
    ASSERT_TRUE(On(NavigationBars::kPlayerLower));
    ASSERT_TRUE(On(NavigationBars::kUpper));
    ASSERT_FALSE(On(NavigationBars::kOverviewLower)) << "the run starts in the game view";
    OpenCourts();
    for (int bar = 0; bar < NavigationBars::kCount; ++bar) EXPECT_FALSE(On(bar)) << "bar " << bar;
    CloseCourts();
    EXPECT_TRUE(On(NavigationBars::kPlayerLower));
    EXPECT_TRUE(On(NavigationBars::kUpper));
    EXPECT_FALSE(On(NavigationBars::kOverviewLower)) << "a bar that was off stays off";
}

TEST_F(CameraOptimizationTest, NavigationWhileTheBarsAreAwayDecidesWhichLowerBarComesBack) {
    OpenCourts();
    // The view changed to the overview meanwhile.
    UIEventManager::ClosePlayerLowerNavigationPanel();
    UIEventManager::OpenOverviewLowerNavigationPanel();
    Frames(2);
    CloseCourts();
    EXPECT_FALSE(On(NavigationBars::kPlayerLower));
    EXPECT_TRUE(On(NavigationBars::kOverviewLower));
}

TEST_F(CameraOptimizationTest, TheCourtIsNotDrawnUnderAFullScreenPanel) {
    const std::uint32_t drawing = Culling();
    ASSERT_NE(drawing, 0u);
    UIEventManager::FullPanelOpened();
    EXPECT_EQ(Culling(), 0u);
    UIEventManager::FullPanelClosed();
    EXPECT_EQ(Culling(), drawing);
}

} // namespace
