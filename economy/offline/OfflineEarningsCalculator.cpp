#include "economy/offline/OfflineEarningsCalculator.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/save/GlobalGameData.h"
#include "core/text/VDebug.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/platform/UnbiasedClock.h"

#include <algorithm>
#include <string>

OfflineEarningsCalculator::OfflineEarningsCalculator(ReferenceManager& refs) : referenceManager(&refs) {}

void OfflineEarningsCalculator::GetOfflineTimeBySeconds() {
    measuredFrom = GlobalVariablesHolder_SO::Instance().lastPlayTime;
    measuredAt = PlatformServices::Current().unbiasedClock->Now();
    offlineTimeSpan = measuredAt - measuredFrom;
    offlineTimeBySecond = std::max(0.0, offlineTimeSpan.TotalSeconds());
}

double OfflineEarningsCalculator::OfflineTimeBySecondLimited() {
    double t = offlineTimeBySecond;
    extraTimeFromTheManager = 0;
    if (t <= RewardedTimeBySecond) {
        IsOfflineTimeExceededMax = false;
    } else if (GlobalVariablesHolder_SO::Instance().isTeamManagerBought.Value()) {
        IsOfflineTimeExceededMax = t > RewardedTimeWithTheManagerSecond;
        t = static_cast<float>(std::clamp(t, 0.0, RewardedTimeWithTheManagerSecond));
        if (t > RewardedTimeBySecond) extraTimeFromTheManager = t - RewardedTimeBySecond;
    } else {
        IsOfflineTimeExceededMax = t > RewardedTimeBySecond;
        t = static_cast<float>(std::clamp(t, 0.0, RewardedTimeBySecond));
    }
    return t;
}

engine::TimeSpan OfflineEarningsCalculator::OfflineTimeSpanLimited() {
    return engine::TimeSpan::FromSeconds(OfflineTimeBySecondLimited());
}

double OfflineEarningsCalculator::CalculateEarnings() {
    const double t = OfflineTimeBySecondLimited();
    const double e = extraTimeFromTheManager;
    const double income = CalculatorHelper_SO::Instance().FinalIncomePerSecond() * t * RewardRatio;
    extraCashFromTheManager = income * e / (e + RewardedTimeBySecond);
    return income * GlobalVariablesHolder_SO::Instance().fame.fameLevel;
}

double OfflineEarningsCalculator::DoubleXpSecondsOfAbsence() const {
    const auto& panel = GlobalVariablesHolder_SO::Instance().DoubleXpRewardedPanelData;
    if (!panel || !panel->doubleXpRemainingTime) return 0;
    const engine::DateTime windowStart = panel->doubleXpStartTime;
    const engine::DateTime windowEnd = panel->doubleXpRemainingTime->UnbiasedTimerEndTimestamp();
    const engine::DateTime from = std::max(windowStart, measuredFrom);
    const engine::DateTime to = std::min(windowEnd, measuredAt);
    return to > from ? (to - from).TotalSeconds() : 0.0;
}

double OfflineEarningsCalculator::CalculateXpEarnings() {
    const double x = CalculatorHelper_SO::Instance().GetXpPerSecond();
    const double total = OfflineTimeBySecondLimited();
    const double doubled = std::min(DoubleXpSecondsOfAbsence(), total);
    const double normal = std::max(total - doubled, 0.0);
    VDebug::Log("DoubleXpTime: " + std::to_string(doubled));
    VDebug::Log("NormalXpTime: " + std::to_string(normal));
    const double ratio = GameContstansHolder_SO::Instance().XpCampaignXpRatio();
    return x * RewardRatio * (normal + doubled * ratio);
}
