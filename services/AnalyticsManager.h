#pragma once

#include "core/analytics/GameAnalytics.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "services/AdsType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnalyticsController_Base;
class AnalyticsListener_Base;
class AttributionAnalyticsController;
class Card_Booster_SO;
class Card_Player_SO;
class Fame_SO;
class GlobalVariablesHolder_SO;
class Map_SO;
class ReferenceManager;
class Slot_SO;

namespace engine {
struct AnalyticsRecorders;
}

// The only door through which the game reports to analytics. Each report is prepared here (guards
// against repeats, play time in minutes or seconds, derived names) and then forwarded, in this
// order, to the game-analytics, product-analytics and attribution back-ends, which send it to the
// stand-ins of their services (PlatformServices::analytics; with none, nothing is sent). It also
// turns a few game events into reports and runs the total-cash listener.
//
// Once-only guards keep a marker (an integer 1) in the preference store, so that a fact is
// reported once per installation; in debug mode the guarded reports are sent every time, and the
// markers are still written:
//   tutorial step start  "_s_" + group + step    written after forwarding
//   tutorial step end    "_c_" + group + step    written after forwarding
//   tutorial start       "tutorial_start"        after forwarding; debug mode does not lift it
//   requirement met      court number + name     written before forwarding
//   objective finished   "_obj_anlytc_" + name   written before forwarding
// and the tutorial's end by the save store's tutorial-complete flag, set after forwarding.
//
// Main thread only. From Init on it is Instance() and the game's reports reach it (GameAnalytics);
// a second front door started while one runs stays idle and leaves the first in place.
class AnalyticsManager : public engine::Component, public GameAnalytics {
public:
    // An ad's impression as the ads mediation service reports it.
    struct AdImpression {
        std::string_view networkName; // the ad network that served it
        std::string_view adUnitId;    // the ad space
        double revenue = 0;
        std::string_view currency;
    };

    AnalyticsManager();
    ~AnalyticsManager() override;

    // The front door, or none before its Init.
    static AnalyticsManager* Instance();

    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    void OnDisable() override;

    // The saved play time since the first session: whole seconds, and minutes rounded to the
    // nearest whole number with ties to the even one (90 s give 2, 150 s give 2).
    float SecondsSinceFirstSessionStart() const;
    int MinutesSinceFirstSessionStart() const;

    void LogFirstLaunch() override;
    void LogTutorialStart() override;
    void LogTutorialEnd() override;
    void LogTutorialStepsStart(std::string_view tutorialGroupName, int stepIndex) override;
    void LogTutorialStepsComplete(std::string_view tutorialGroupName, int stepIndex) override;
    void LogTutorialCompleteStep(int step) override;
    void LogObjectiveFinished(std::string_view name) override;
    void SetUserPropertyTutorialComplete() override;
    void LogRewardedAdsClick(RewardedType rewardedAdType, bool isComplete) override;
    void LogStoreItem(const StoreReward* storeReward, int amount) override;
    void LogClaimMission(int questId, int step) override;
    void LogPlayerStatUpgrade(const std::string& statName, int level) override;
    void LogPlayerStarUpReady(int cardId, int nextStar) override;
    void LogPlayersInCourt(int count) override;
    void LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) override;
    void LogMapRequirementMet(int mapIndex, const std::string& reqName) override;
    void LogDunkRewards(std::string_view dunkReward) override;
    void LogXpCampaignButtonClick() override;
    void LogXpCampaignRewardedButton(bool isGold, int number, bool isComplete) override;
    void LogXpCampaignClaimButton(bool isGold) override;
    void LogXpCampaignNotificationToggle(bool on) override;
    void LogButtonClick(ButtonClickType buttonClickType) override;
    void LogSeenBoosterWithAd(std::string_view boosterName) override;
    void LogClickBoosterWithAd(std::string_view boosterName) override;
    void LogCompleteBoosterWithAd(std::string_view boosterName) override;
    // Not reported: "Info Panel", "Upper Navigation Panel", "Player Lower Navigation Panel" and
    // "Tutorial Popup". Others go lower-cased (ASCII letters), each run of white space made one "_".
    void LogView(std::string_view viewName) override;
    void LogControlSettings(bool isFirstOpen, std::string_view controlName) override;
    void LogQualitySettings(int qualityIndex) override;
    void LogLanguageSettings(std::string_view language) override;
    void LogOtherSettings(std::string_view buttonName) override;
    void SetUserPropertyTapperOrSwiper(std::string_view value) override;
    void SetCustomUserProperty(std::string_view value) override;
    void LogFreeStyleGeneralStatus(std::string_view eventParameter) override;
    void LogFreeStyleGameplay(std::string_view eventParameter, int value) override;
    void LogFreeStyleFinalStatus(std::string_view eventParameter) override;
    void LogFreeStyleReward(std::string_view eventParameter) override;
    void TrackPurchaseWithAttribution(double price, std::string_view currencyCode, std::string_view transactionId,
                                      std::string_view attributionEventId) override;

    // The level-up report; the first argument carries whole minutes.
    void LogLevelUpActualPlayTime(int seconds, int level);
    void LogAdNetwork(std::string_view adNetworkName);
    void LogAdState(std::string_view adState);
    void SetUserPropertyAB(std::string_view value);
    // Rewarded and interstitial impressions go straight to the product-analytics service, ready
    // or not, as "ad_impression" and "ad_impression_Custom"; other kinds send nothing.
    void LogAdsDataToProductAnalytics(AdsType adsType, const AdImpression& impression);

    // The game events the front door reports.
    void OnLevelIncreased(Fame_SO* fame);
    void OnUseGlobalBooster(Card_Booster_SO* booster);
    void OnUseMapBooster(Card_Booster_SO* booster, Map_SO* map);
    void OnUsePlayerBooster(Card_Booster_SO* booster, Card_Player_SO* player);
    void OnIncreaseBoosterCardAmountByLoot(Card_Booster_SO* booster);
    void OnMapUnlocked(int mapId);
    void OnSlotUnlocked(Slot_SO* slot);
    void OnPlayerStarUp(Card_Player_SO* player);

private:
    template <typename Report>
    void Forward(Report report);
    void LogSlotUnlockUnlockedPlayerCount(int slotId);
    // False when the once-only key is there (and debug mode is off, when it lifts the guard).
    bool FirstTime(std::string_view key, bool debugModeLifts) const;
    void Mark(std::string_view key) const;

    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    engine::AnalyticsRecorders* services_ = nullptr;
    AttributionAnalyticsController* attribution_ = nullptr;
    std::string adPlatformName_; // the ads mediation service's name, a setting
    std::vector<std::unique_ptr<AnalyticsController_Base>> analyticsControllers_;
    std::vector<std::unique_ptr<AnalyticsListener_Base>> analyticsListeners_;
    engine::Subscriptions subscriptions_;
    std::optional<GameAnalytics::Installation> installed_;
};
