#pragma once

#include "services/analytics/AnalyticsController_Base.h"
#include "services/analytics/AnalyticsNames.h"

namespace engine {
class GameAnalyticsRecorder;
}

// The back-end of the game-analytics service: every report is a design event, a text of
// ':'-separated parts with a number for the reports that carry one, and three custom dimensions
// tag later events. With no service (none recorded in this run) it sends nothing.
class GameStatsAnalyticsController final : public AnalyticsController_Base {
public:
    explicit GameStatsAnalyticsController(engine::GameAnalyticsRecorder* service) : service_(service) {}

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
    void LogUseBooster(std::string_view boosterType, std::string_view boosterName) override;
    void LogOwnedBooster(std::string_view boosterType, std::string_view boosterName) override;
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
    void LogMapRequirementMet(int mapIndex, std::string_view reqName, float timeInMinute) override;
    void LogObjectiveFinished(std::string_view name, float timeInMinute) override;
    void LogXpCampaignButtonClick() override;
    void LogXpCampaignRewardedButton(bool isGold, int number, bool isComplete) override;
    void LogXpCampaignClaimButton(bool isGold) override;
    void LogXpCampaignNotificationToggle(bool on) override;
    void LogButtonClick(ButtonClickType buttonClickType) override;
    void LogSeenBoosterWithAd(std::string_view boosterName) override;
    void LogClickBoosterWithAd(std::string_view boosterName) override;
    void LogCompleteBoosterWithAd(std::string_view boosterName) override;
    void LogControlSettings(bool isFirstOpen, std::string_view controlName) override;
    void LogQualitySettings(int qualityIndex) override;
    void LogLanguageSettings(std::string_view language) override;
    void LogOtherSettings(std::string_view buttonName) override;
    void LogFreeStyleGeneralStatus(std::string_view eventParameter) override;
    void LogFreeStyleGameplay(std::string_view eventParameter, int value) override;
    void LogFreeStyleFinalStatus(std::string_view eventParameter) override;
    void LogFreeStyleReward(std::string_view eventParameter) override;
    void SetUserPropertyTutorial(std::string_view value) override;
    void SetUserPropertyAB(std::string_view value) override;
    void SetUserPropertyTapperOrSwiper(std::string_view value) override;
    void SetCustomUserProperty(std::string_view value) override;

private:
    using EventName = analytics_names::EventName;
    void Send(const EventName& event);
    void Send(const EventName& event, float value);
    bool Fits(const EventName& event);
    void SendBoosterWithAd(std::string_view stage, std::string_view boosterName);

    engine::GameAnalyticsRecorder* service_;
    bool cutNameLogged_ = false;
};
