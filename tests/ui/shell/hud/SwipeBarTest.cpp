// The swipe power bar in the real game scene: shown only in the swipe mode, following the swipe,
// dropping and holding after a short slowed swipe, and showing a shot's length.
#include "tests/host/HeadlessGame.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/input/InputControlSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/shell/hud/SwipeBarUI.h"

#include <gtest/gtest.h>

namespace {

struct SwipeBarTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();

    SwipeBarTest() {
        game.StartUpWithSeatedPlayer();
        Seconds(2.5f); // the green zone is laid out 2 s after the start
    }
    ~SwipeBarTest() override {
        InputControlSwitch::Choose(InputControlType::Tap);
        globals.SwipeDistance = 0;
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
    }
    SwipeBarUI& Bar() { return *game.host->scene().FindObjectOfType<SwipeBarUI>(); }
    bool Shown() { return Bar().slider->activeInHierarchy(); }
    // The swipe's length frame by frame, as the touch input writes it.
    void Swipe(std::initializer_list<float> lengths) {
        for (float d : lengths) {
            globals.SwipeDistance = d;
            game.Frame();
        }
    }
};

TEST_F(SwipeBarTest, ShownOnlyInTheSwipeMode) {
    EXPECT_FALSE(Shown()) << "a run starts in the tap mode";
    InputControlSwitch::Choose(InputControlType::Swipe);
    game.Frame();
    EXPECT_TRUE(Shown());
    InputControlSwitch::Choose(InputControlType::Tap);
    game.Frame();
    EXPECT_FALSE(Shown());
}

TEST_F(SwipeBarTest, FollowsALongSwipeAndShowsTheShotsLength) {
    InputControlSwitch::Choose(InputControlType::Swipe);
    Swipe({150, 400, 700});
    EXPECT_FLOAT_EQ(Bar().Value(), 700);
    Swipe({702, 703}); // slowing down, but long: still followed
    EXPECT_FLOAT_EQ(Bar().Value(), 703);
    const float fillHeight = Bar().fill->sizeDelta.y;
    EXPECT_NEAR(fillHeight / Bar().slider->GetComponent<engine::RectTransform>()->sizeDelta.y,
                703 / GameContstansHolder_SO::Instance().SwipeDistanceLimit(), 1e-4f);

    globals.SwipeDistance = 520; // the shot is taken with this length
    EventManager::IsAccurateShoot(true);
    Seconds(0.6f);
    EXPECT_NEAR(Bar().Value(), 520, 0.5f);
}

TEST_F(SwipeBarTest, AShortSwipeThatSlowsDownDropsTheBarAndHoldsIt) {
    InputControlSwitch::Choose(InputControlType::Swipe);
    Swipe({60, 120, 150, 155});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Bar().Value(), 0) << "dropped within 0.1 s";
    Swipe({180});
    EXPECT_FLOAT_EQ(Bar().Value(), 0) << "held for 2 s";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(globals.SwipeDistance, 0) << "the swipe's length is cleared after the hold";
    Swipe({300});
    EXPECT_FLOAT_EQ(Bar().Value(), 300) << "and the bar follows again";
}

TEST_F(SwipeBarTest, TheGreenZoneLiesInsideTheBar) {
    InputControlSwitch::Choose(InputControlType::Swipe);
    game.Frame();
    const engine::RectTransform& zone = *Bar().greenAreaImage.Get();
    const float height = Bar().slider->GetComponent<engine::RectTransform>()->sizeDelta.y;
    EXPECT_GT(zone.sizeDelta.y, 10);
    EXPECT_LE(zone.anchoredPosition.y, 0);
    EXPECT_LE(-zone.anchoredPosition.y + zone.sizeDelta.y, height + 1e-3f);
}

} // namespace
