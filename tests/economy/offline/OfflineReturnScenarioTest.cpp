// The real game, headless: quit, a simulated absence on the fake clocks, restart, and the offline
// earnings pop-up's offer.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/level/LevelManager.h"
#include "economy/offline/OfflineEarningsCalculator.h"
#include "engine/core/Scene.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/UIManager.h"

#include <gtest/gtest.h>

namespace {

OfflineEarningsPanel& PanelOf(HeadlessGame& game) {
    auto* refs = game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    return *refs->UiManager().offlineEarningsPanel;
}

TEST(OfflineReturn, TheAbsenceIsPaidOnceAndTheSystemClockDoesNotMoveIt) {
    engine::MemoryPreferenceStore store;
    store.SetInt(FirstSessionManager::StartGrantDoneKey, 1);
    double monotonicAtQuit = 0;
    engine::DateTime wallAtQuit;
    {
        HeadlessGame first(store);
        first.StartUp();
        Card_Player_SO& card = *AllPlayerCards_SO::Instance().PlayerCards().front();
        card.SetLockStatus(LockStatus::UNLOCKED);
        card.StarLevel().SetValue(1);
        const Slot_SO& slot = *AllMaps_SO::Instance().Map_SOs().front()->slots.front();
        EventManager::AssignCharacterToSlot(slot.Id(), card.Id(), false, true, true);
        first.host->Quit();
        monotonicAtQuit = first.clock.Seconds();
        wallAtQuit = first.clock.UtcNow();
    }

    // Forty minutes pass while the game is closed; the user also sets the device clock a day ahead.
    constexpr double kAway = 40 * 60;
    HeadlessGame second(store);
    second.clock.SetMonotonicSeconds(monotonicAtQuit + kAway);
    second.clock.SetUtcNow(wallAtQuit + engine::TimeSpan::FromSeconds(kAway) + engine::TimeSpan::FromDays(1));
    second.StartUp();
    // The absence ends when start-up queues the popup; the frames it then waits in the queue,
    // in which the courts earn live, are not paid again.
    const double sinceQuit = second.clock.Seconds() - monotonicAtQuit;
    CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(0);

    OfflineEarningsPanel& panel = PanelOf(second);
    ASSERT_NEAR(panel.offlineTimeSpan.TotalSeconds(), kAway, 1.0) << "measured on the unbiased clock";
    const double income = CalculatorHelper_SO::Instance().FinalIncomePerSecond();
    const double fame = GlobalVariablesHolder_SO::Instance().fame.fameLevel;

    for (int i = 0; i < 30; ++i) second.Frame();
    for (int i = 0; i < 600 && !panel.IsOpen; ++i) second.Frame();
    ASSERT_TRUE(panel.IsOpen) << "start-up queued the popup and the queue opened it";
    // The absence, at a fifth of the income, times the fame milestone.
    EXPECT_NEAR(panel.totalEarnings, income * sinceQuit * OfflineEarningsCalculator::RewardRatio * fame, 1e-6);
    const double offered = panel.totalEarnings;
    const double offeredXp = panel.totalXpEarnings;
    ASSERT_GT(offered, 0);
    ASSERT_GT(offeredXp, 0);
    // A double-XP campaign runs at the claim: the offer is paid as shown, not doubled again.
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.doubleXpRewardedMultiplier.SetValue(2);
    globals.level.SetValue(60); // a level whose requirement the offer cannot fill
    auto* refs = second.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    refs->LevelManager().CalculateXpRequiredForNextLevel();
    globals.XPGainedInCurrentLevel.SetValue(0);
    panel.ClaimReward();
    EXPECT_FALSE(panel.IsOpen);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), offered);
    EXPECT_NEAR(globals.XPGainedInCurrentLevel.Value(), offeredXp, 1e-9);

    // Opening it again at once offers nothing more for the same absence.
    panel.DealWithOfflineEarningsAfterSomeTimeSpentAWK();
    for (int i = 0; i < 60 && !panel.IsOpen; ++i) second.Frame();
    ASSERT_TRUE(panel.IsOpen);
    EXPECT_LT(panel.totalEarnings, income);
    panel.ClaimReward();
    EXPECT_LT(CurrencyManager_SO::Instance().TotalCashAmount(), offered + income);

    // A crash right after the claim: the restart neither loses the cash nor pays the absence again.
    const double paid = CurrencyManager_SO::Instance().TotalCashAmount();
    const double monotonicAtClaim = second.clock.Seconds();
    const engine::DateTime wallAtClaim = second.clock.UtcNow();
    store.DiscardUnflushed();
    second.host.reset();
    HeadlessGame third(store);
    third.clock.SetMonotonicSeconds(monotonicAtClaim);
    third.clock.SetUtcNow(wallAtClaim);
    third.StartUp();
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), paid);
    EXPECT_LT(PanelOf(third).offlineTimeSpan.TotalSeconds(), 60);
}

} // namespace
