#pragma once

#include "services/analytics/AnalyticsController_Base.h"

class AttributionEventTokens_SO;

namespace engine {
class AttributionRecorder;
}

// The back-end of the attribution service: the first launch, the tutorial, rewarded ads and
// button presses, each as an event of its own token. Every other report sends nothing here. With
// no service (none recorded in this run) it sends nothing.
class AttributionAnalyticsController final : public AnalyticsController_Base {
public:
    AttributionAnalyticsController(engine::AttributionRecorder* service, const AttributionEventTokens_SO& tokens)
        : service_(service), tokens_(tokens) {}

    void Init(GlobalVariablesHolder_SO&) override {}
    void LogLevelUpEvent(int, float) override {}
    void LogLevelUpActualPlayTime(int, int) override {}
    void LogFirstLaunch() override;
    void LogTutorialStepsStart(std::string_view, int, float) override {}
    void LogTutorialStepsComplete(std::string_view, int, float) override {}
    void LogTutorialStart() override;
    void LogTutorialEnd() override;
    void LogTutorialCompleteStep(int step) override;
    void LogRewardedAdsClick(RewardedType rewardedAdType, bool isComplete) override;
    void LogUseBooster(std::string_view, std::string_view) override {}
    void LogOwnedBooster(std::string_view, std::string_view) override {}
    void LogStoreItems(std::string_view, int) override {}
    void LogCourtUnlock(int, float) override {}
    void LogSlotUnlockTime(int, float) override {}
    void LogSlotUnlockUnlockedPlayerCount(int, int) override {}
    void LogClaimMission(int, int, float) override {}
    void LogPlayerStatUpgrade(std::string_view, int) override {}
    void LogPlayerStarUp(int, int) override {}
    void LogPlayerStarUpReady(int, int) override {}
    void LogCourtStatUpgrade(std::string_view, std::string_view, int) override {}
    void LogDunkReward(std::string_view) override {}
    void LogMapRequirementMet(int, std::string_view, float) override {}
    void LogObjectiveFinished(std::string_view, float) override {}
    void LogXpCampaignButtonClick() override {}
    void LogXpCampaignRewardedButton(bool, int, bool) override {}
    void LogXpCampaignClaimButton(bool) override {}
    void LogXpCampaignNotificationToggle(bool) override {}
    void LogButtonClick(ButtonClickType buttonClickType) override;
    void LogSeenBoosterWithAd(std::string_view) override {}
    void LogClickBoosterWithAd(std::string_view) override {}
    void LogCompleteBoosterWithAd(std::string_view) override {}
    void SetUserPropertyTutorial(std::string_view) override {}
    void SetUserPropertyAB(std::string_view) override {}
    void SetUserPropertyTapperOrSwiper(std::string_view) override {}
    void SetCustomUserProperty(std::string_view) override {}

    // The revenue of a real-money purchase: the product's attribution event, with the price in
    // its currency and the purchase's transaction id.
    void TrackPurchase(std::string_view attributionEventId, double price, std::string_view currencyCode,
                       std::string_view transactionId);

private:
    void Track(std::string_view token);

    engine::AttributionRecorder* service_;
    const AttributionEventTokens_SO& tokens_;
};
