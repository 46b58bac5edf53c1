/*
 * Checks saved countdowns in the store: when they reset, how they refill stock, how a bad or
 * far-off end is read, and whether they survive a restart. The fixture tests put an entry in the
 * globals' list and a view in the scene, then initialise the manager, which brings the two
 * together. After that, time moves only when a test advances the clock and ticks the manager. The
 * last test leaves the fixture aside and runs two whole games, one after the other, over a single
 * store.
 */
#include "tests/host/HeadlessGame.h"
#include "tests/support/ScopedPlatformServices.h"

#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/save/GlobalGameData.h"
#include "engine/core/Scene.h"
#include "ui/shell/timers/UnbiasedTimerPanel.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"
#include "ui/shell/timers/UnbiasedTimerRestockInStorePanel.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// A countdown manager and its views on a scene of their own, on a clock the test sets.
struct SavedCountdowns : ::testing::Test {
    // The clock comes first because the unbiased clock reads it and the services point to that one
    // in turn. It fills both clock arguments, so one advance moves both together.
    engine::ManualClock clock{DateTime::FromUtc(2026, 3, 4, 23, 59, 30)};
    engine::UnbiasedClock unbiasedClock{clock, clock, "boot"};
    ScopedPlatformServices services{PlatformServices{nullptr, &unbiasedClock}};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    engine::Scene scene;
    BoolVariable shown{true};

    // The globals are one instance for the whole process. Resetting them before and after keeps
    // countdowns from passing between tests.
    SavedCountdowns() { globals.SetToDefaultValues(); }
    ~SavedCountdowns() override { globals.SetToDefaultValues(); }

    // Called after the list and the views are set up, since the tests expect refills and clamping
    // to have happened when it returns. It adds a new node at each call, so a test calls it once.
    UnbiasedTimerManager& Manager() {
        auto& manager = scene.CreateGameObject("Timers").AddComponent<UnbiasedTimerManager>();
        manager.Init(globals);
        return manager;
    }
    // The list and the caller share one object, so a test sees the new end when the manager moves
    // it. An end in the past stands for a countdown that ran out while the game was closed.
    std::shared_ptr<UnbiasedTimerObject> Listed(const std::string& name, DateTime end) {
        auto countdown = std::make_shared<UnbiasedTimerObject>(name);
        countdown->SetStatus(UnbiasedTimerStatus::IN_PROG);
        countdown->SetUnbiasedTimerEndTimestamp(end);
        globals.unbiasedTimerList.push_back(countdown);
        return countdown;
    }
    // The length is the period in seconds, by which an endless countdown moves on when it runs
    // out.
    UnbiasedTimerRestockInStorePanel& Restock(InfiniteUnbiasedTimerType type, float length) {
        auto& view = scene.CreateGameObject("Restock").AddComponent<UnbiasedTimerRestockInStorePanel>();
        view.saveNameEnum = UnbiasedTimerSaveNames::DAILY_PACKS;
        view.infiniteUnbiasedTimerType = type;
        view._secondsToAddForTimer = length;
        return view;
    }
    void Run(double seconds, UnbiasedTimerManager& manager) {
        for (double t = 0; t < seconds; t += 0.1) {
            // The clock moves before the tick, so the manager sees the time at the end of each
            // step.
            clock.AdvanceSeconds(0.1);
            manager.Tick(0.1f);
        }
    }
};

TEST_F(SavedCountdowns, DailyAndWeeklyResetMomentsFallOnTheirTimeAndNeverOnNowItself) {
    auto& view = Restock(InfiniteUnbiasedTimerType::DAILY, 86400);
    struct Case {
        InfiniteUnbiasedTimerType type;
        int day, hour, minute;
        DateTime now, expected;
    };
    // 2026-03-04 is a Wednesday.
    const Case cases[] = {
        {InfiniteUnbiasedTimerType::DAILY, 0, 0, 0, DateTime::FromUtc(2026, 3, 4, 23, 59, 30), DateTime::FromUtc(2026, 3, 5)},
        {InfiniteUnbiasedTimerType::DAILY, 0, 0, 0, DateTime::FromUtc(2026, 3, 5, 0, 0, 0, 3'000'000),
         DateTime::FromUtc(2026, 3, 6)},
        {InfiniteUnbiasedTimerType::WEEKLY, 1, 10, 0, DateTime::FromUtc(2026, 3, 4, 12), DateTime::FromUtc(2026, 3, 9, 10)},
        {InfiniteUnbiasedTimerType::WEEKLY, 1, 10, 0, DateTime::FromUtc(2026, 3, 9, 9), DateTime::FromUtc(2026, 3, 9, 10)},
        {InfiniteUnbiasedTimerType::WEEKLY, 1, 10, 0, DateTime::FromUtc(2026, 3, 9, 10, 0, 30),
         DateTime::FromUtc(2026, 3, 16, 10)},
    };
    // For the weekly rows, day 1 is Monday. From Wednesday 4 March the next reset is Monday 9
    // March at 10:00; at 9:00 on that Monday it is an hour away; at 10:00:30 it has passed, and
    // the next is a week later, on 16 March.
    for (const Case& c : cases) {
        view.infiniteUnbiasedTimerType = c.type;
        view.resetAt_Day = c.day;
        view.resetAt_Hour = c.hour;
        view.resetAt_Minute = c.minute;
        // The moment is worked out from the time passed in, so no manager is needed and the
        // fixture's clock plays no part.
        EXPECT_EQ(view.NextResetMoment(c.now), c.expected) << c.now.ToString();
    }
}

TEST_F(SavedCountdowns, AnEndlessCountdownThatRanOutWhileClosedRefillsItsPacksAndKeepsItsGrid) {
    Stock_SO stock;
    stock.name = "Daily Free";
    stock.defaultStockCount = 2;
    const auto shippedStocks = globals.stockContainer.stockDictionary; // the shipped holder outlives the test
    globals.stockContainer.stockDictionary = {{StockType::DAILY_FREE_PACK, &stock}};
    // With a period of 3600 s, an end 5400 s ago means that one and a half periods were missed.
    auto countdown = Listed("DAILY_PACKS", clock.UtcNow() - engine::TimeSpan::FromSeconds(5400));
    auto& view = Restock(InfiniteUnbiasedTimerType::NORMAL, 3600);
    auto& proxy = scene.CreateGameObject("DailyFree").AddComponent<UnbiasedTimerProxyWithStock>();
    proxy.SetStockSO(&stock);
    view.unbiasedTimerProxiesWithStockList = {&proxy};

    UnbiasedTimerManager& manager = Manager();
    EXPECT_EQ(stock.stockCountVariable.Value(), 2) << "refilled at start-up";
    // Two periods are added to the old end: -5400 + 2 x 3600 = 1800 s. Starting afresh from now
    // would give 3600 s and shift the grid.
    EXPECT_NEAR(countdown->UnbiasedRemaining().TotalSeconds(), 1800, 1) << "a whole number of periods after the old end";
    EXPECT_FALSE(proxy.IsObjectsVisible()) << "a pack with stock shows no countdown";

    stock.stockCountVariable.SetValue(0); // its last unit is bought
    // The proxy is told of the purchase by this event, and shows its countdown without waiting for
    // a manager tick.
    EventManager::StockHasChanged(&stock);
    EXPECT_TRUE(proxy.IsObjectsVisible()) << "the time to the restock shows at once";

    // One second more than the 1800 s left, enough to cross the restock.
    Run(1801, manager);
    EXPECT_EQ(stock.stockCountVariable.Value(), 2) << "refilled at the restock";
    EXPECT_FALSE(proxy.IsObjectsVisible());
    // About a second of the new period is gone, so some 3599 s remain; the tolerance leaves room
    // for the tenth-of-a-second steps.
    EXPECT_NEAR(countdown->UnbiasedRemaining().TotalSeconds(), 3598.5, 1.5) << "the next period, on the grid";
    // The test's entry points to a local stock, so the shared holder must get its own entries back
    // before that stock goes out of scope.
    globals.stockContainer.stockDictionary = shippedStocks;
}

TEST_F(SavedCountdowns, ASavedEndThatIsNoDateCountsAsDoneAndOneYearsAheadIsClamped) {
    const savejson::Json record{{"st", 1}, {"sn", "Offer"}, {"utet", "not a date"}};
    std::shared_ptr<UnbiasedTimerObject> read;
    // One unreadable end must not stop the loading of a save: the record still gives an object,
    // and its time has run out.
    ASSERT_NO_THROW(read = unbiasedtimerjson::Read(record, "3"));
    EXPECT_TRUE(read->IsTimerZero());

    auto farAhead = Listed("Offer", clock.UtcNow().AddSeconds(5.0 * 365 * 86400));
    auto& view = scene.CreateGameObject("Offer").AddComponent<UnbiasedTimerPanel>();
    // The same name as the listed entry, which is how the view gets that countdown and its limit
    // of 600 s.
    view.saveName = "Offer";
    view._secondsToAddForTimer = 600;
    view.isContainerPanelVisibleVariable = &shown;
    Manager();
    EXPECT_NEAR(farAhead->UnbiasedRemaining().TotalSeconds(), 600, 1) << "no more than the countdown can run";
}

// The countdown keeps its end across a restart, whatever the device's clock was set to meanwhile.
TEST(SavedCountdownRestart, ARunningCountdownContinuesAfterARestartWithTheClockMoved) {
    // Declared outside both games, so that what the first one saves is there for the second.
    engine::MemoryPreferenceStore store;
    DateTime wallAtQuit;
    double monotonicAtQuit = 0;
    // Used between Create and StartUp in both games: the scene must exist by then, and start-up
    // must find the view in it.
    auto addView = [](HeadlessGame& game) -> UnbiasedTimerPanel& {
        auto& view = game.host->scene().CreateGameObject("Offer").AddComponent<UnbiasedTimerPanel>();
        view.saveName = "Offer";
        view._secondsToAddForTimer = 3600;
        view.isContainerPanelVisibleVariable = &GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsStorePanelVisible();
        return view;
    };
    {
        // The inner block destroys the first game before the second is built. The clock readings
        // are taken after Quit, so they mark the moment of leaving.
        HeadlessGame game(store);
        game.Create();
        UnbiasedTimerPanel& view = addView(game);
        game.StartUp();
        view.AddUnbiasedTimedObjectToList();
        for (int i = 0; i < 60; ++i) game.Frame();
        game.host->Quit();
        wallAtQuit = game.clock.UtcNow();
        monotonicAtQuit = game.clock.Seconds();
    }
    HeadlessGame game(store);
    // Both clocks are set before Create, so the second game starts with the moved times.
    game.clock.SetUtcNow(wallAtQuit + engine::TimeSpan::FromDays(3)); // the user moved the clock
    game.clock.SetMonotonicSeconds(monotonicAtQuit + 600);            // ten minutes really passed
    game.Create();
    UnbiasedTimerPanel& view = addView(game);
    game.StartUp();
    ASSERT_NE(view.SavedUnbiasedTimedObject(), nullptr) << "found in the saved list";
    // 3600 s less the ten real minutes and the frames played before the quit is a little under
    // 3000 s. Had the three days on the wall clock counted, nothing would be left.
    const double left = view.SavedUnbiasedTimedObject()->UnbiasedRemaining().TotalSeconds();
    EXPECT_GT(left, 2900);
    EXPECT_LT(left, 3000);
    EXPECT_EQ(view.SavedUnbiasedTimedObject()->Status(), UnbiasedTimerStatus::IN_PROG);
}

} // namespace
