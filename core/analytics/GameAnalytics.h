#pragma once

#include "core/analytics/ButtonClickType.h"
#include "core/data/GameEnums.h"
#include "engine/core/Seam.h"

#include <string>
#include <string_view>

class NoGameAnalytics;

// The analytics reports the game makes from below the analytics front door (AnalyticsManager,
// among the services), which installs itself here when it starts; until then the reports go to a
// sink that does nothing. Each operation is the front door's own, with the arguments its callers
// pass; the front door adds the guards, the play time and the names.
class GameAnalytics : public engine::Seam<GameAnalytics, NoGameAnalytics> {
public:
    // What the front door needs of a store reward to name it in a report.
    struct StoreReward {
        enum class Kind { Pack, Cash, Gold, NoAds, TeamManager, Other };
        Kind kind = Kind::Other;
        std::string_view packNameKey; // a pack's name key; "" when it has none
        int minutesOfIncome = 0;      // a cash reward's minutes of income
        int goldAmount = 0;           // a gold reward's amount
    };

    virtual ~GameAnalytics() = default;

    // A new player's first launch.
    virtual void LogFirstLaunch() {}

    // The tutorial: its start and end, a step's start and completion (the group's id and the
    // step's order), a step completed by number, a tutorial objective met.
    virtual void LogTutorialStart() {}
    virtual void LogTutorialEnd() {}
    virtual void LogTutorialStepsStart(std::string_view /*tutorialGroupName*/, int /*stepIndex*/) {}
    virtual void LogTutorialStepsComplete(std::string_view /*tutorialGroupName*/, int /*stepIndex*/) {}
    virtual void LogTutorialCompleteStep(int /*step*/) {}
    virtual void LogObjectiveFinished(std::string_view /*name*/) {}
    virtual void SetUserPropertyTutorialComplete() {}

    // A rewarded ad put on screen (false) or watched to its end (true).
    virtual void LogRewardedAdsClick(RewardedType /*rewardedAdType*/, bool /*isComplete*/) {}
    // A store item's reward granted (none: no reward): the pack count bought, the stock count + 1,
    // or -1.
    virtual void LogStoreItem(const StoreReward* /*storeReward*/, int /*amount*/) {}
    // A real-money purchase confirmed, before its rewards are granted: the product's localized
    // price, its currency code, the purchase's transaction id and the product's attribution event id.
    virtual void TrackPurchaseWithAttribution(double /*price*/, std::string_view /*currencyCode*/,
                                              std::string_view /*transactionId*/, std::string_view /*attributionEventId*/) {}
    // A mission claimed: the quest's id and its step count before the claim.
    virtual void LogClaimMission(int /*questId*/, int /*step*/) {}

    // A player stat's level-up: the stat's member name and its new level.
    virtual void LogPlayerStatUpgrade(const std::string& /*statName*/, int /*level*/) {}
    // A card has become ready for its next star.
    virtual void LogPlayerStarUpReady(int /*cardId*/, int /*nextStar*/) {}
    // The seated players of the shown court after a slot switch.
    virtual void LogPlayersInCourt(int /*count*/) {}
    // A court part's level-up: the court's id, the part's name and its new level.
    virtual void LogCourtStatUpgrade(const std::string& /*courtName*/, const std::string& /*statName*/, int /*level*/) {}
    // The first fulfilment of a court unlock requirement: the court's number (from 1) and the
    // requirement's name.
    virtual void LogMapRequirementMet(int /*mapIndex*/, const std::string& /*reqName*/) {}
    // A dunk claimed, by the dunk bar's state name.
    virtual void LogDunkRewards(std::string_view /*dunkReward*/) {}

    // The double-XP campaign's buttons and its notification switch.
    virtual void LogXpCampaignButtonClick() {}
    virtual void LogXpCampaignRewardedButton(bool /*isGold*/, int /*number*/, bool /*isComplete*/) {}
    virtual void LogXpCampaignClaimButton(bool /*isGold*/) {}
    virtual void LogXpCampaignNotificationToggle(bool /*on*/) {}

    // A button pressed.
    virtual void LogButtonClick(ButtonClickType /*buttonClickType*/) {}
    // The booster-for-an-ad button shown, pressed and rewarded: booster name, "_", rarity name.
    virtual void LogSeenBoosterWithAd(std::string_view /*boosterName*/) {}
    virtual void LogClickBoosterWithAd(std::string_view /*boosterName*/) {}
    virtual void LogCompleteBoosterWithAd(std::string_view /*boosterName*/) {}
    // A screen shown, by its object's name.
    virtual void LogView(std::string_view /*viewName*/) {}

    // The settings: the control choice, graphics quality, language and the other buttons.
    virtual void LogControlSettings(bool /*isFirstOpen*/, std::string_view /*controlName*/) {}
    virtual void LogQualitySettings(int /*qualityIndex*/) {}
    virtual void LogLanguageSettings(std::string_view /*language*/) {}
    virtual void LogOtherSettings(std::string_view /*buttonName*/) {}
    virtual void SetUserPropertyTapperOrSwiper(std::string_view /*value*/) {}
    virtual void SetCustomUserProperty(std::string_view /*value*/) {}

    // The free-style mini-game.
    virtual void LogFreeStyleGeneralStatus(std::string_view /*eventParameter*/) {}
    virtual void LogFreeStyleGameplay(std::string_view /*eventParameter*/, int /*value*/) {}
    virtual void LogFreeStyleFinalStatus(std::string_view /*eventParameter*/) {}
    virtual void LogFreeStyleReward(std::string_view /*eventParameter*/) {}
};

class NoGameAnalytics final : public GameAnalytics {};
