#include "ui/shell/OfflineEarningsPanel.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/SaveManager.h"
#include "economy/level/LevelManager.h"
#include "engine/platform/UnbiasedClock.h"

void OfflineEarningsPanel::Init(ReferenceManager& refs) {
    referenceManager = &refs;
    offlineEarningsCalculator = std::make_unique<OfflineEarningsCalculator>(refs);
    ReadOfflineTime();
}

void OfflineEarningsPanel::ReadOfflineTime() {
    offlineEarningsCalculator->GetOfflineTimeBySeconds();
    offlineTimeSpan = offlineEarningsCalculator->OfflineTimeSpanLimited();
}

void OfflineEarningsPanel::DealWithOfflineEarningsAfterSomeTimeSpentAWK() {
    if (isOnQueue) return;
    AddPanelToQueue(QueueType::Original, {});
}

void OfflineEarningsPanel::OpenPanel() {
    Queue_Object_Popup_Base::OpenPanel();
    if (!offlineEarningsCalculator) return;
    ReadOfflineTime();
    totalEarnings = offlineEarningsCalculator->CalculateEarnings();
    totalXpEarnings = offlineEarningsCalculator->CalculateXpEarnings();
}

void OfflineEarningsPanel::ClaimReward() { Pay(1); }
void OfflineEarningsPanel::ClaimRewardWithRewarded() { Pay(2); }

void OfflineEarningsPanel::Pay(double factor) {
    if (!IsOpen || !referenceManager) return;
    const double cash = totalEarnings * factor;
    const double xp = totalXpEarnings * factor;
    totalEarnings = totalXpEarnings = 0;
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.lastPlayTime = PlatformServices::Current().unbiasedClock->Now();
    CurrencyManager_SO::Instance().AddCash(cash);
    // The offer already counts the double-XP window where it overlapped the absence; AddXp applies
    // the running campaign's multiplier, which must not double the offer a second time.
    const double multiplier = globals.doubleXpRewardedMultiplier.Value();
    referenceManager->LevelManager().AddXp(multiplier > 0 ? xp / multiplier : xp);
    SaveManager::SaveGlobalGameData(false);
    SaveManager::SaveCurrencyData(true);
    ClosePanel();
}
