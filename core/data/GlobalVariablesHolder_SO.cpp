#include "core/data/GlobalVariablesHolder_SO.h"

#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/NotificationInfo_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/core/CallTrace.h"

#include <algorithm>

float AuthoredCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.first; });
    const auto previous = next - 1;
    const float span = next->first - previous->first;
    if (span <= 0) return next->second;
    const float t = (time - previous->first) / span;
    return previous->second + (next->second - previous->second) * t;
}

GlobalVariablesHolder_SO& GlobalVariablesHolder_SO::Instance() {
    return DataAsset<GlobalVariablesHolder_SO>::Instance();
}

GlobalVariablesHolder_SO::GlobalVariablesHolder_SO() = default;
GlobalVariablesHolder_SO::~GlobalVariablesHolder_SO() = default;

void GlobalVariablesHolder_SO::Load(const engine::DataReader& data) {
    level.SetValue(data.IntOr("level", 1, 1));
    XPGainedInCurrentLevel.SetValue(data.DoubleOr("XPGainedInCurrentLevel", 0));
    XPRequiredForNextLevel.SetValue(data.DoubleOr("XPRequiredForNextLevel", 0));
    boosterCooldownSkipPrice.SetValue(data["boosterCooldownSkipPrice"].Double(0, 1e12));

    {
        const auto node = data["swipeCurve"];
        if (node.Size() < 2) node.Fail("needs at least two keys");
        swipeCurve.keys.clear();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            const auto key = node.At(i);
            const float time = key["time"].Float();
            const float value = key["value"].Float(0, 1);
            if (!swipeCurve.keys.empty() && time <= swipeCurve.keys.back().first) key["time"].Fail("key times must rise");
            swipeCurve.keys.emplace_back(time, value);
        }
        if (swipeCurve.keys.front().first > 0 || swipeCurve.keys.back().first < 1)
            node.Fail("the keys must cover the times 0 to 1");
        if (swipeCurve.Evaluate(0) >= swipeCurve.Evaluate(1)) node.Fail("the value at 0 must be below the value at 1 (the accurate swipe band)");
    }

    const auto link = data["remoteConfigValuesHolderSO"];
    const std::string linkName = link.String();
    try {
        remoteConfigValuesHolderSO = RemoteConfigValuesHolder_SO::LoadByName(linkName);
    } catch (const engine::AssetError& error) {
        link.Fail(std::string("the linked remote config values cannot be loaded: ") + error.what());
    }
    LoadNotificationSets(data);
    if (data.Has("stockContainer")) stockContainer.Load(data["stockContainer"]);
}

void GlobalVariablesHolder_SO::LoadNotificationSets(const engine::DataReader& data) {
    const std::pair<const char*, const NotificationInfo_SO**> links[] = {
        {"dailyNotifications_SO", &dailyNotifications},
        {"weeklyNotifications_SO", &weeklyNotifications},
        {"packReadyNotification_SO", &packReadyNotifications},
        {"offlineEarningsNotification_SO", &offlineEarningsNotifications},
        {"doubleXpNotification_SO", &doubleXpNotifications},
        {"specialPackOfferNotification_SO", &specialPackOfferNotifications},
        {"claimRewardNotification_SO", &claimRewardNotifications},
    };
    notificationSets_.clear();
    for (const auto& [member, target] : links) {
        *target = nullptr;
        const std::string name = data.StringOr(member, "");
        if (name.empty()) continue;
        try {
            notificationSets_.push_back(NotificationInfo_SO::LoadByName(name));
            *target = notificationSets_.back().get();
        } catch (const engine::AssetError& error) {
            // Notifications are not worth a failed start: that kind is simply not scheduled.
            engine::Log::Warning(std::string("notification texts ") + member + " cannot be loaded: " + error.what());
        }
    }
}

void GlobalVariablesHolder_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("GlobalVariablesHolder_SO::SetToDefaultValues");
    // 1. The saved countdowns and both booster timer lists become new empty lists.
    unbiasedTimerList = UnbiasedTimerList_t();
    activeBoosterTimers = BoosterTimerList_t();
    boosterCooldownTimers = BoosterTimerList_t();
    // 2. Purchase and start-up flags.
    isInAppInitialized.SetValue(false);
    isRemoteConfigInitializationFinished.SetValue(false);
    isRemoteConfigInitSuccessfully.SetValue(false);
    isServiceDependenciesCheckFinished.SetValue(false);
    isNoAdsBought.SetValue(false);
    isTeamManagerBought.SetValue(false);
    isRewardedVideoReady = false; // the ads layer of the new run tells again
    // 3. Stocks and the panel visibility flags.
    stockContainer.SetStockValuesToDefault();
    panelVisibilityVariables.SetToDefaultValues();
    // 4.
    freeRewardedCount.SetValue(0);
    boosterMoneyMultiplier.SetValue(1);
    // 5. Tutorial group states (not held yet: TutorialGroupCompletion_SO).
    // 6.
    fame.SetToDefaultValues();
    // 7.
    soundFXVolumeVariable.SetValue(0);
    musicFXVolumeVariable.SetValue(0);
    doubleXpRewardedMultiplier.SetValue(1);
    gameState.mainState = MainState::Game;
    subscriptionStatus.SetValue(false);
    qualityVariable.SetValue(1);
    // 8. The dunk usage record (not held yet: DunkVariables_SO).
    // 9.
    isHoldingFingerOnEmptyQueue.SetValue(false);
    isLinearTutorialFinished.SetValue(false);
    DoubleXpRewardedPanelData.reset();
    _lastRewardedFameLevel = 1;
    DunkWithoutRewardedCounter = 0;
    isSwipeActive.SetValue(false);
    SwipeLROffset = 0;
    SwipeFBOffset = 0;
}
