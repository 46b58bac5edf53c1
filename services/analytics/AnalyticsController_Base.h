#pragma once

#include "core/analytics/ButtonClickType.h"
#include "core/data/GameEnums.h"

#include <string_view>

class GlobalVariablesHolder_SO;

// One analytics back-end: the front door forwards every report to each back-end in turn, and each
// sends what its service takes. The operations without a default are sent by every back-end in
// its own words; those that do nothing by default are sent only by the back-ends that say so.
class AnalyticsController_Base {
public:
    virtual ~AnalyticsController_Base() = default;

    virtual void Init(GlobalVariablesHolder_SO& globalVariablesHolderSo) = 0;
    virtual void LogLevelUpEvent(int level, float timeInMinute) = 0;
    // The front door passes minutes as the first argument.
    virtual void LogLevelUpActualPlayTime(int seconds, int level) = 0;
    virtual void LogFirstLaunch() = 0;
    virtual void LogTutorialStepsStart(std::string_view tutorialGroupName, int stepIndex, float seconds) = 0;
    virtual void LogTutorialStepsComplete(std::string_view tutorialGroupName, int stepIndex, float seconds) = 0;
    virtual void LogTutorialStart() = 0;
    virtual void LogTutorialEnd() = 0;
    virtual void LogTutorialCompleteStep(int step) = 0;
    virtual void LogRewardedAdsClick(RewardedType rewardedAdType, bool isComplete) = 0;
    virtual void LogUseBooster(std::string_view boosterType, std::string_view boosterName) = 0;
    virtual void LogOwnedBooster(std::string_view boosterType, std::string_view boosterName) = 0;
    virtual void LogStoreItems(std::string_view storeItemName, int amount) = 0;
    virtual void LogCourtUnlock(int mapIndex, float timeInMinute) = 0;
    virtual void LogSlotUnlockTime(int slotId, float timeInMinute) = 0;
    virtual void LogSlotUnlockUnlockedPlayerCount(int slotId, int playerCount) = 0;
    virtual void LogClaimMission(int questId, int step, float timeInMinute) = 0;
    virtual void LogPlayerStatUpgrade(std::string_view statName, int statLevel) = 0;
    virtual void LogPlayerStarUp(int player, int starLevel) = 0;
    virtual void LogPlayerStarUpReady(int player, int starLevel) = 0;
    virtual void LogCourtStatUpgrade(std::string_view courtName, std::string_view statName, int statLevel) = 0;
    virtual void LogDunkReward(std::string_view dunkReward) = 0;
    virtual void LogMapRequirementMet(int mapIndex, std::string_view reqName, float timeInMinute) = 0;
    virtual void LogObjectiveFinished(std::string_view name, float timeInMinute) = 0;
    virtual void LogXpCampaignButtonClick() = 0;
    virtual void LogXpCampaignRewardedButton(bool isGold, int number, bool isComplete) = 0;
    virtual void LogXpCampaignClaimButton(bool isGold) = 0;
    virtual void LogXpCampaignNotificationToggle(bool on) = 0;
    virtual void LogButtonClick(ButtonClickType buttonClickType) = 0;
    virtual void LogSeenBoosterWithAd(std::string_view boosterName) = 0;
    virtual void LogClickBoosterWithAd(std::string_view boosterName) = 0;
    virtual void LogCompleteBoosterWithAd(std::string_view boosterName) = 0;
    virtual void LogView(std::string_view /*viewName*/) {}
    virtual void LogPlayersInCourt(int /*count*/) {}
    virtual void LogAdNetwork(std::string_view /*adNetworkName*/) {}
    virtual void LogAdFormat(std::string_view /*adFormat*/) {}
    virtual void LogAdState(std::string_view /*adState*/) {}
    virtual void LogControlSettings(bool /*isFirstOpen*/, std::string_view /*controlName*/) {}
    virtual void LogQualitySettings(int /*qualityIndex*/) {}
    virtual void LogLanguageSettings(std::string_view /*language*/) {}
    virtual void LogOtherSettings(std::string_view /*buttonName*/) {}
    virtual void LogFreeStyleGeneralStatus(std::string_view /*eventParameter*/) {}
    virtual void LogFreeStyleGameplay(std::string_view /*eventParameter*/, int /*value*/) {}
    virtual void LogFreeStyleFinalStatus(std::string_view /*eventParameter*/) {}
    virtual void LogFreeStyleReward(std::string_view /*eventParameter*/) {}
    virtual void SetUserPropertyTutorial(std::string_view value) = 0;
    virtual void SetUserPropertyAB(std::string_view value) = 0;
    virtual void SetUserPropertyTapperOrSwiper(std::string_view value) = 0;
    virtual void SetCustomUserProperty(std::string_view value) = 0;
};
