#pragma once

#include "services/analytics/AnalyticsController_Base.h"
#include "services/analytics/AnalyticsNames.h"

#include <string_view>

class BoolVariable;

namespace engine {
class ProductAnalyticsRecorder;
}

// The back-end of the product-analytics service and its crash reporter. Events and user
// properties go out only while the platform services' dependency check has passed (the global
// cell, read at every call); before that they are dropped, not queued. Crash keys are set at any
// time. With no service (none recorded in this run) it sends nothing.
class ProductAnalyticsController final : public AnalyticsController_Base {
public:
    explicit ProductAnalyticsController(engine::ProductAnalyticsRecorder* service) : service_(service) {}

    void Init(GlobalVariablesHolder_SO& globalVariablesHolderSo) override;
    void LogLevelUpEvent(int level, float timeInMinute) override;
    void LogLevelUpActualPlayTime(int seconds, int level) override;
    void LogFirstLaunch() override;
    void LogTutorialStepsStart(std::string_view tutorialGroupName, int stepIndex, float seconds) override;
    void LogTutorialStepsComplete(std::string_view tutorialGroupName, int stepIndex, float seconds) override;
    void LogTutorialStart() override;
    void LogTutorialEnd() override;
    void LogTutorialCompleteStep(int step) override;
    void LogRewardedAdsClick(RewardedType rewardedAdType, bool isComplete) override;
    void LogUseBooster(std::string_view, std::string_view) override {}
    void LogOwnedBooster(std::string_view, std::string_view) override {}
    void LogStoreItems(std::string_view storeItemName, int amount) override;
    void LogCourtUnlock(int mapIndex, float timeInMinute) override;
    void LogSlotUnlockTime(int slotId, float timeInMinute) override;
    void LogSlotUnlockUnlockedPlayerCount(int slotId, int playerCount) override;
    void LogClaimMission(int questId, int step, float timeInMinute) override;
    void LogPlayerStatUpgrade(std::string_view statName, int statLevel) override;
    void LogPlayerStarUp(int player, int starLevel) override;
    void LogPlayerStarUpReady(int player, int starLevel) override;
    void LogCourtStatUpgrade(std::string_view courtName, std::string_view statName, int statLevel) override;
    void LogDunkReward(std::string_view dunkReward) override;
    void LogMapRequirementMet(int, std::string_view, float) override {}
    void LogObjectiveFinished(std::string_view, float) override {}
    void LogXpCampaignButtonClick() override {}
    void LogXpCampaignRewardedButton(bool, int, bool) override {}
    void LogXpCampaignClaimButton(bool) override {}
    void LogXpCampaignNotificationToggle(bool) override {}
    void LogButtonClick(ButtonClickType buttonClickType) override;
    void LogSeenBoosterWithAd(std::string_view boosterName) override;
    void LogClickBoosterWithAd(std::string_view boosterName) override;
    void LogCompleteBoosterWithAd(std::string_view boosterName) override;
    void LogView(std::string_view viewName) override;
    void LogPlayersInCourt(int count) override;
    void LogAdNetwork(std::string_view adNetworkName) override;
    void LogAdFormat(std::string_view adFormat) override;
    void LogAdState(std::string_view adState) override;
    void SetUserPropertyTutorial(std::string_view value) override;
    void SetUserPropertyAB(std::string_view value) override;
    void SetUserPropertyTapperOrSwiper(std::string_view value) override;
    void SetCustomUserProperty(std::string_view) override {}

private:
    using EventName = analytics_names::EventName;
    bool Ready() const;
    void SendEvent(std::string_view name);
    void SendEvent(std::string_view name, const EventName& parameter, std::int64_t value);
    void SendEvent(std::string_view name, const EventName& parameter, double value);
    void SendTutorialStep(std::string_view event, std::string_view group, int stepIndex, float seconds);
    void SendUserProperty(std::string_view name, std::string_view value);
    void SetCrashKey(std::string_view key, std::string_view value);

    engine::ProductAnalyticsRecorder* service_;
    const BoolVariable* isServiceReady_ = nullptr;
};
