// Hold-to-repeat upgrade buttons: their timing, what ends a hold, and what a step spends. The
// court button runs in the real game scene on a canvas of its own, pressed through an event
// system as a finger presses it.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/buttons/HoldRepeatTimer.h"
#include "ui/shell/buttons/StatUpgradeButton.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/UIManager.h"
#include "core/bootstrap/ReferenceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Needs a started game: the panel is reached through the scene object tagged Manager, and the
// pointers on the way are used without a check.
OfflineEarningsPanel& PanelOf(HeadlessGame& game) {
    auto* refs = game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    return *refs->UiManager().offlineEarningsPanel;
}

// Frames (from 0) at which a hold of the given length steps, the touch included.
std::vector<int> StepFrames(HoldRepeatTimer& timer, int frames) {
    std::vector<int> steps;
    timer.isMouseDown = true;
    if (timer.StepsAtTouch()) steps.push_back(0);
    // Frame f ends f/60 s after the touch, so a step at half a second is recorded as 30.
    for (int f = 1; f <= frames; ++f)
        if (timer.Advance(kFrame)) steps.push_back(f);
    return steps;
}

TEST(HoldRepeatTimer, StepsAtTheTouchAtHalfASecondThenEverFasterDownToItsFloor) {
    struct Case {
        const char* name;
        HoldRepeatTimer::Shrink shrink;
        float floor;
    };
    // Each floor repeats the second number of its shrink. In frames the floors are 6 (0.1 s) and
    // 2.25 (0.0375 s).
    for (const Case& c : {Case{"court", {0.05f, 0.1f, false}, 0.1f}, Case{"stat", {0.06f, 0.0375f, true}, 0.0375f}}) {
        SCOPED_TRACE(c.name);
        HoldRepeatTimer timer(c.shrink);
        // Ten seconds, long enough for the interval to shrink all the way to its floor, which the
        // checks after the loop rely on.
        const std::vector<int> steps = StepFrames(timer, 10 * 60);
        ASSERT_GE(steps.size(), 4u);
        EXPECT_EQ(steps[0], 0);
        EXPECT_EQ(steps[1], 30) << "the repeat starts after half a second";
        // Gaps shrink from about 0.2 s and never below the floor less a frame.
        const int firstGap = steps[2] - steps[1];
        EXPECT_LE(firstGap, 12);
        EXPECT_GE(firstGap, 10);
        for (std::size_t i = 3; i < steps.size(); ++i) {
            const int gap = steps[i] - steps[i - 1];
            // Steps fall on whole frames, so an interval of 2.25 frames cannot give equal gaps. A
            // gap may therefore be one frame longer than the one before it.
            EXPECT_LE(gap, steps[i - 1] - steps[i - 2] + 1) << "at step " << i;
            EXPECT_GE(gap, 1) << "one step a frame at most";
        }
        // The interval may end below the floor by at most a twentieth of a frame, about 0.0008 s.
        EXPECT_GE(timer.decreasingUpgradeTime, c.floor - 0.05f * kFrame);
        EXPECT_LT(timer.decreasingUpgradeTime, c.floor + 0.001f);

        // A lift restarts the whole rhythm.
        timer.Release();
        // 45 frames are enough for three steps: the touch, frame 30, and the next at most 12
        // frames later, at 42.
        const std::vector<int> again = StepFrames(timer, 45);
        ASSERT_GE(again.size(), 3u);
        EXPECT_EQ(again[0], 0);
        EXPECT_EQ(again[1], 30);
        EXPECT_EQ(again[2] - again[1], firstGap);
    }
}

TEST(HoldRepeatTimer, AffordabilityIsCheckedEveryHalfSecondHeldOrNot) {
    HoldRepeatTimer timer({0.05f, 0.1f, false});
    int checks = 0;
    // Each true adds 1. The timer is never pressed here, and 120 frames are two seconds, so four
    // checks fall due.
    for (int f = 0; f < 120; ++f) checks += timer.AffordabilityCheckDue(kFrame);
    EXPECT_EQ(checks, 4);
}

TEST(StatRhythm, SubLevelCountsSetWhichRoundsAdvanceAStat) {
    // Counts the allowed rounds among the 25 values 0 to 24. For 15 sub-levels that is 13 even
    // rounds plus 15 and 23.
    auto count = [](int subLevels) {
        int n = 0;
        for (int v = 0; v <= 24; ++v) n += StatUpgradeButton::RhythmAllows(subLevels, v);
        return n;
    };
    EXPECT_EQ(count(25), 25);
    EXPECT_EQ(count(15), 15) << "the even rounds, and 15 and 23";
    EXPECT_EQ(count(5), 5);
    EXPECT_FALSE(StatUpgradeButton::RhythmAllows(0, 0)) << "no sub-levels never advances";
}

// A court upgrade button for the first court's floor, alone on a canvas over the game.
struct CourtButtonTest : ::testing::Test {
    // Declared before the game, which is built from it. The event system comes later, so it is
    // destroyed before the game whose scene it was given.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    std::unique_ptr<engine::EventSystem> events;
    CourtUpgrade_Button* button = nullptr;
    Map_SO* court = nullptr;
    int upgrades = 0;
    const engine::Vector2 centre{270, 480};

    void SetUp() override {
        game.StartUp();
        engine::Scene& scene = game.host->scene();
        engine::GameObject& root = scene.CreateGameObject("TestCanvas");
        root.AddComponent<engine::RectTransform>();
        auto& canvas = root.AddComponent<engine::Canvas>();
        // A high order puts this canvas over the game's own, so that a press at the centre meets
        // the test button first.
        canvas.sortingOrder = 5000;
        root.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& node = scene.CreateGameObject("Floor", &root);
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {200, 100};
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        button = &node.AddComponent<CourtUpgrade_Button>();
        court = AllMaps_SO::Instance().Map_SOs().front();
        button->Init(nullptr, *court);
        events = std::make_unique<engine::EventSystem>(scene);
        EventManager::OnUpgradeMap.Subscribe(this, [this](Map_SO*, MapUpgradeType) { ++upgrades; });
    }
    // The event is static and its handler captures this fixture, so the handler has to go before
    // the fixture does. Subscribe and Unsubscribe use the same key, this.
    void TearDown() override { EventManager::OnUpgradeMap.Unsubscribe(this); }

    // Read from the court at each call, so after an upgrade it gives the price of the next one. A
    // test that needs the old price must store it first.
    double Price() const { return court->upgradePrices.floorUpgradePrice.Value(); }
    double Cash() const { return CurrencyManager_SO::Instance().TotalCashAmount(); }
    void SetCash(double cash) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(cash); }
    // Each pass runs a game frame and then hands the button 1/60 s, so Hold(60) stands for one
    // second under the finger.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Frame();
            button->Tick(kFrame);
        }
    }
};

TEST_F(CourtButtonTest, EachStepPaysThePriceBeforeTheUpgradeAndTheHoldEndsWithTheFinger) {
    SetCash(1e12);
    const double before = Cash();
    const double firstPrice = Price();
    events->PointerDown(0, centre);
    EXPECT_EQ(upgrades, 1) << "the touch buys one at once";
    EXPECT_DOUBLE_EQ(Cash(), before - firstPrice);
    Hold(60);
    const int afterOneSecond = upgrades;
    // The touch, the step at frame 30 and two more at gaps of at most 12 frames, so by frame 54,
    // make four.
    EXPECT_GE(afterOneSecond, 4);
    // Released far outside the button (and outside the window): the hold ends all the same.
    events->PointerUp(0, {-500, 4000});
    Hold(60);
    EXPECT_EQ(upgrades, afterOneSecond);
    EXPECT_FALSE(button->isMouseDown());
}

TEST_F(CourtButtonTest, AQueuedPopupEndsTheHoldAtOnce) {
    SetCash(1e12);
    events->PointerDown(0, centre);
    // Past frame 30, so the repeat is already running when the popup comes.
    Hold(40);
    const int before = upgrades;
    PanelOf(game).DealWithOfflineEarningsAfterSomeTimeSpentAWK(); // any popup
    // The finger is still down through this second, so only the popup can have stopped the buying.
    Hold(60);
    EXPECT_EQ(upgrades, before);
    EXPECT_FALSE(button->isMouseDown());
    events->PointerUp(0, centre);
}

TEST_F(CourtButtonTest, WithoutTheMoneyNothingIsSpentAndTheHoldBuysWhenItArrives) {
    SetCash(Price() * 1.5); // enough for one
    events->PointerDown(0, centre);
    events->PointerUp(0, centre);
    // Not lifted again: this press fails to buy but stays held, which lets the later Hold calls
    // buy once there is cash.
    events->PointerDown(0, centre); // a double click
    EXPECT_EQ(upgrades, 1) << "the second press finds the next price unaffordable";
    EXPECT_GE(Cash(), 0);
    Hold(60);
    EXPECT_EQ(upgrades, 1);
    EXPECT_GE(Cash(), 0);
    // Exactly the price of the second upgrade. Once it is paid nothing is left, so the count stops
    // at 2.
    SetCash(Price());
    Hold(30);
    EXPECT_EQ(upgrades, 2) << "the money arrived while the finger stayed down";
    EXPECT_GE(Cash(), 0);
    events->PointerUp(0, centre);
    // The check comes every 30 frames, so 31 frames contain at least one wherever the timer stood.
    Hold(31); // the affordability check: greyed out once nothing can be paid
    EXPECT_FALSE(button->gameObject().GetComponent<engine::Button>()->interactable);
}

} // namespace
