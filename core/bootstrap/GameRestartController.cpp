#include "core/bootstrap/GameRestartController.h"

#include "core/bootstrap/OfflineEarningsOffer.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Time.h"
#include "engine/platform/UnbiasedClock.h"

namespace {
constexpr double kLeastRunBeforeRestartCheck = 30.0; // real seconds since the application started
}

GameRestartController::GameRestartController(OfflineEarningsOffer* offlineEarningsPanel)
    : gamePauseTime(PlatformServices::Current().unbiasedClock->Now()), offlineEarningsPanel_(offlineEarningsPanel) {
    engine::CallTrace::Mark("GameRestartController::GameRestartController");
    subscriptions_.Add(EventManager::OnRefreshGamePauseTime, this, &GameRestartController::EventManager_OnRefreshGamePauseTime);
}

void GameRestartController::GamePaused() { gamePauseTime = PlatformServices::Current().unbiasedClock->Now(); }

bool GameRestartController::CheckIfGameNeedsRestart() {
    if (engine::Time::realtimeSinceStartup() < kLeastRunBeforeRestartCheck) return false;
    const double afk = (PlatformServices::Current().unbiasedClock->Now() - gamePauseTime).TotalSeconds();
    if (afk > OfflineEarningsOffer::TimeToShowOfflineEarningsPanelAfterXSeconds &&
        GlobalVariablesHolder_SO::Instance().fame.actualLevel > 2 && offlineEarningsPanel_)
        offlineEarningsPanel_->DealWithOfflineEarningsAfterSomeTimeSpentAWK();
    EventManager::CheckBoostersForAFKTime(afk);
    return true;
}
