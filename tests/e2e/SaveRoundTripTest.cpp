/*
 * Plays one session in a HeadlessGame over an in-memory store, quits it, throws away what was not
 * flushed and starts a second game on the same store. Between the two starts, records of many
 * kinds are changed through the game's own singletons and through SaveManager; the second half
 * reads them back from the same places. The order matters: the quit has to come before the
 * discard, and the first game has to be gone before the second is built.
 */
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/save/TutorialData.h"

#include "core/data/BoosterTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Start, play, quit and start again through the real game: every record comes back.
TEST(SaveRoundTrip, EveryRecordComesBackAfterARestart) {
    engine::MemoryPreferenceStore store;
    {
        // The inner block destroys the first game before the store is cut back to its flushed
        // content, so nothing of that session can still write once the second one starts.
        HeadlessGame first(store);
        first.StartUp();
        EventManager::MapLoadCompleted(true);
        for (int i = 0; i < 30; ++i) first.Frame();

        auto& g = GlobalVariablesHolder_SO::Instance();
        g.level.SetValue(4);
        g.dunkClickCounter = 9;
        auto timer = std::make_shared<UnbiasedTimerObject>();
        timer->CreateTimerObject("dailyFreePack", 3600);
        g.unbiasedTimerList.push_back(timer);
        g.TutorialData->tutorialGroupNameAndStateDict["FirstBasket"] = tutorialState::Completed;
        AllMaps_SO::Instance().Map_SOs()[1]->isUnlocked = true;
        AllMaps_SO::Instance().Map_SOs()[0]->upgradeLevels.floorSubLevel.SetValue(6);
        AllPlayerCards_SO::Instance().PlayerCards()[2]->statLevelsSo.speed_Level.SetValue(2); // the cap before its first star
        AllBoosterCards_SO::Instance().BoosterCards()[0]->cardCount.SetValue(2);
        CurrencyManager_SO::Instance().AddCash(1234);
        AnalyticsListenerVariables_SO::Instance().totalCashAnalytics.step = 3;
        // The 20 is what comes back as currentValue. Writing through [] creates the entry for key
        // 8 if it is absent, while the later at(8) throws if the restart lost it.
        SaveManager::QuestData().questVariablesDatas[8] = QuestVariablesData{1, 20, 2, 0};
        SaveManager::GuaranteedInXPackData().guaranteedInXPacketVariablesDatas[301].currentCounter = 4;
        g.stockContainer.StockOf(StockType::DAILY_FREE_PACK)->SetStockCountToSavedValue(0); // bought out
        const int mapBooster = AllBoosterCards_SO::Instance().BoosterCards()[0]->id;
        const int globalBooster = AllBoosterCards_SO::Instance().BoosterCards()[1]->id;
        const int court = AllMaps_SO::Instance().Map_SOs()[0]->id;
        // The last number is the time already run: 30 here and 100 for the cooldown below, which
        // the second game must show as ElapsedTime.
        g.activeBoosterTimers.push_back(
            BoosterTimer::FromSaved({BoosterTimerType::MapBoosterTimer, court, false, mapBooster, 120, 30}));
        g.boosterCooldownTimers.push_back(
            BoosterTimer::FromSaved({BoosterTimerType::GlobalBoosterTimer, 0, false, globalBooster, 600, 100}));
        SaveManager::Dunk().dunkUsageVariables.unusedDunks = {3, 1};
        first.host->Quit();
    }
    store.DiscardUnflushed(); // only what the quit flushed survives
    // The expected cash is read from the flushed record, not fixed at 1234, since the session may
    // hold more than was added here. If no currency record was flushed, the "{}" default has no
    // "1" and the conversion to double throws, which fails the test.
    const double cashSaved = nlohmann::json::parse(store.GetFlushedString(SaveManager::CurrencyDataKey, "{}"))["1"].get<double>();

    HeadlessGame second(store);
    second.StartUp();
    auto& g = GlobalVariablesHolder_SO::Instance();
    EXPECT_EQ(g.level.Value(), 4);
    EXPECT_EQ(g.dunkClickCounter, 9);
    // An ASSERT, because the next lines index the list. The restock timer comes first and the
    // timer added by this test second.
    ASSERT_EQ(g.unbiasedTimerList.size(), 2u) << "with the store's daily restock";
    EXPECT_EQ(g.unbiasedTimerList[0]->SaveName(), "DAILY_PACKS");
    EXPECT_EQ(g.unbiasedTimerList[1]->SaveName(), "dailyFreePack");
    EXPECT_EQ(g.TutorialData->tutorialGroupNameAndStateDict.at("FirstBasket"), tutorialState::Completed);
    EXPECT_TRUE(AllMaps_SO::Instance().Map_SOs()[1]->isUnlocked);
    EXPECT_EQ(AllMaps_SO::Instance().Map_SOs()[0]->upgradeLevels.floorSubLevel.Value(), 6);
    EXPECT_EQ(AllPlayerCards_SO::Instance().PlayerCards()[2]->statLevelsSo.speed_Level.Value(), 2);
    EXPECT_EQ(AllBoosterCards_SO::Instance().BoosterCards()[0]->cardCount.Value(), 2);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), cashSaved);
    EXPECT_GE(cashSaved, 1234);
    EXPECT_EQ(AnalyticsListenerVariables_SO::Instance().totalCashAnalytics.step, 3);
    EXPECT_EQ(SaveManager::QuestData().questVariablesDatas.at(8).currentValue, 20);
    EXPECT_EQ(SaveManager::GuaranteedInXPackData().guaranteedInXPacketVariablesDatas.at(301).currentCounter, 4);
    EXPECT_EQ(g.stockContainer.StockOf(StockType::DAILY_FREE_PACK)->stockCountVariable.Value(), 0);
    ASSERT_EQ(g.activeBoosterTimers.size(), 1u);
    // The tolerance of 1 leaves room for the frames that the second start-up runs.
    EXPECT_NEAR(g.activeBoosterTimers[0]->ElapsedTime, 30, 1) << "no time passed between the runs";
    ASSERT_EQ(g.boosterCooldownTimers.size(), 1u);
    EXPECT_NEAR(g.boosterCooldownTimers[0]->ElapsedTime, 100, 1);
    EXPECT_EQ(SaveManager::Dunk().dunkUsageVariables.unusedDunks, (std::vector<int>{3, 1}));
    EXPECT_EQ(AllPlayerCards_SO::Instance().PlayerCards()[50]->lockStatus, LockStatus::UNLOCKED) << "the start grant";
    second.host->Quit();
}

} // namespace
