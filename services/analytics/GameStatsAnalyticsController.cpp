#include "services/analytics/GameStatsAnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/services/GameAnalyticsRecorder.h"

namespace {
constexpr std::string_view Watch(bool isComplete) { return isComplete ? "Watch_Complete" : "Watch_Click"; }
constexpr std::string_view Currency(bool isGold) { return isGold ? "GOLD" : "CASH"; }
} // namespace

bool GameStatsAnalyticsController::Fits(const EventName& event) {
    if (!event.Cut()) return true;
    if (!cutNameLogged_) {
        cutNameLogged_ = true;
        engine::Log::Warning("analytics: a design event name is too long and is not sent: " + std::string(event.View()));
    }
    return false;
}

void GameStatsAnalyticsController::Send(const EventName& event) {
    if (service_ && Fits(event)) service_->DesignEvent(event);
}

void GameStatsAnalyticsController::Send(const EventName& event, float value) {
    if (service_ && Fits(event)) service_->DesignEvent(event, value);
}

void GameStatsAnalyticsController::Init(GlobalVariablesHolder_SO&) {
    if (service_) service_->Initialise();
}

void GameStatsAnalyticsController::LogLevelUpEvent(int level, float timeInMinute) {
    Send(EventName("PlayerLevel:", level), timeInMinute);
}

void GameStatsAnalyticsController::LogLevelUpActualPlayTime(int seconds, int level) {
    Send(EventName("PlayerLevel:", level), static_cast<float>(seconds));
}

void GameStatsAnalyticsController::LogFirstLaunch() { Send(EventName("FirstLaunch")); }

void GameStatsAnalyticsController::LogTutorialStepsStart(std::string_view group, int stepIndex, float seconds) {
    Send(EventName("Tutorial:StepsStart:", group, "_", stepIndex), seconds);
}

void GameStatsAnalyticsController::LogTutorialStepsComplete(std::string_view group, int stepIndex, float seconds) {
    Send(EventName("Tutorial:StepsComplete:", group, "_", stepIndex), seconds);
}

void GameStatsAnalyticsController::LogTutorialStart() { Send(EventName("Tutorial:Start")); }
void GameStatsAnalyticsController::LogTutorialEnd() { Send(EventName("Tutorial:Complete")); }
void GameStatsAnalyticsController::LogTutorialCompleteStep(int step) { Send(EventName("Tutorial:Step_Completed:", step)); }

void GameStatsAnalyticsController::LogRewardedAdsClick(RewardedType type, bool isComplete) {
    Send(EventName("RewardedAds:", analytics_names::RewardedTypeName(type), ":Click:", Watch(isComplete)));
}

void GameStatsAnalyticsController::LogUseBooster(std::string_view boosterType, std::string_view boosterName) {
    Send(EventName("Boosters:Used:", boosterType, ":", boosterName));
}

void GameStatsAnalyticsController::LogOwnedBooster(std::string_view boosterType, std::string_view boosterName) {
    Send(EventName("Boosters:Owned:", boosterType, ":", boosterName));
}

void GameStatsAnalyticsController::LogStoreItems(std::string_view storeItemName, int amount) {
    EventName event("StoreItems:", storeItemName);
    if (amount != -1) event.Append(":").Append(amount);
    Send(event);
}

void GameStatsAnalyticsController::LogCourtUnlock(int mapIndex, float timeInMinute) {
    Send(EventName("Courts:Unlocked:Court_", mapIndex), timeInMinute);
}

void GameStatsAnalyticsController::LogSlotUnlockTime(int slotId, float timeInMinute) {
    Send(EventName("Slots:Unlocked:Slot_", slotId), timeInMinute);
}

void GameStatsAnalyticsController::LogSlotUnlockUnlockedPlayerCount(int slotId, int playerCount) {
    Send(EventName("Slots:Unlocked_PlayerCount:Slot_", slotId), static_cast<float>(playerCount));
}

void GameStatsAnalyticsController::LogClaimMission(int questId, int step, float timeInMinute) {
    Send(EventName("Missions:Claim:Quest_", questId, ":Step_", step), timeInMinute);
}

void GameStatsAnalyticsController::LogPlayerStatUpgrade(std::string_view statName, int statLevel) {
    Send(EventName("PlayerStats:", statName, ":", statLevel));
}

void GameStatsAnalyticsController::LogPlayerStarUp(int player, int starLevel) {
    Send(EventName("PlayerStarUp:", player, ":", starLevel));
}

void GameStatsAnalyticsController::LogPlayerStarUpReady(int player, int starLevel) {
    Send(EventName("PlayerStarUpReady:", player, ":", starLevel));
}

void GameStatsAnalyticsController::LogCourtStatUpgrade(std::string_view courtName, std::string_view statName,
                                                        int statLevel) {
    Send(EventName("CourtStats:", courtName, ":", statName, ":", statLevel));
}

void GameStatsAnalyticsController::LogDunkReward(std::string_view dunkReward) { Send(EventName("DunkRewards:", dunkReward)); }

void GameStatsAnalyticsController::LogMapRequirementMet(int mapIndex, std::string_view reqName, float timeInMinute) {
    Send(EventName("CourtRequirements:Court_", mapIndex, ":", reqName), timeInMinute);
}

void GameStatsAnalyticsController::LogObjectiveFinished(std::string_view name, float timeInMinute) {
    Send(EventName("TutorialObjectives:Objective_", name), timeInMinute);
}

void GameStatsAnalyticsController::LogXpCampaignButtonClick() { Send(EventName("XP_Campaign:button_click")); }

void GameStatsAnalyticsController::LogXpCampaignRewardedButton(bool isGold, int number, bool isComplete) {
    Send(EventName("XP_Campaign:", Currency(isGold), ":Ad_Number_", number, ":click:", Watch(isComplete)));
}

void GameStatsAnalyticsController::LogXpCampaignClaimButton(bool isGold) { Send(EventName("XP_Campaign:Claim:", Currency(isGold))); }

void GameStatsAnalyticsController::LogXpCampaignNotificationToggle(bool on) {
    Send(EventName("XP_Campaign:Notification:", on ? "ON" : "OFF"));
}

void GameStatsAnalyticsController::LogButtonClick(ButtonClickType buttonClickType) {
    if (buttonClickType == ButtonClickType::UpgradeAllStats) Send(EventName("PlayerStats:Upgrade_Click"));
}

void GameStatsAnalyticsController::SendBoosterWithAd(std::string_view stage, std::string_view boosterName) {
    EventName event("BoostersWithAds:", stage, ":");
    analytics_names::AppendWithoutSpaces(event, boosterName);
    Send(event);
}

void GameStatsAnalyticsController::LogSeenBoosterWithAd(std::string_view boosterName) { SendBoosterWithAd("Seen", boosterName); }
void GameStatsAnalyticsController::LogClickBoosterWithAd(std::string_view boosterName) { SendBoosterWithAd("Click", boosterName); }
void GameStatsAnalyticsController::LogCompleteBoosterWithAd(std::string_view boosterName) {
    SendBoosterWithAd("Complete", boosterName);
}

void GameStatsAnalyticsController::LogControlSettings(bool isFirstOpen, std::string_view controlName) {
    Send(EventName("settings:control_type:", isFirstOpen ? "first_open" : "later", ":", controlName));
}

void GameStatsAnalyticsController::LogQualitySettings(int qualityIndex) {
    constexpr std::string_view kQualities[] = {"performance", "balanced", "quality"};
    EventName event("settings:graphics:");
    if (qualityIndex >= 0 && qualityIndex < 3) event.Append(kQualities[qualityIndex]);
    Send(event);
}

void GameStatsAnalyticsController::LogLanguageSettings(std::string_view language) {
    Send(EventName("settings:language:", language));
}

void GameStatsAnalyticsController::LogOtherSettings(std::string_view buttonName) {
    Send(EventName("settings:others:", buttonName));
}

void GameStatsAnalyticsController::LogFreeStyleGeneralStatus(std::string_view p) {
    Send(EventName("free_style:general_status:", p));
}

void GameStatsAnalyticsController::LogFreeStyleGameplay(std::string_view p, int value) {
    Send(EventName("free_style:gameplay:", p), static_cast<float>(value));
}

void GameStatsAnalyticsController::LogFreeStyleFinalStatus(std::string_view p) {
    Send(EventName("free_style:final_status:", p));
}

void GameStatsAnalyticsController::LogFreeStyleReward(std::string_view p) { Send(EventName("free_style:reward:", p)); }

// The dimension says the tutorial is complete, whatever the text.
void GameStatsAnalyticsController::SetUserPropertyTutorial(std::string_view) {
    if (service_) service_->SetCustomDimension(1, "TutorialComplete");
}

void GameStatsAnalyticsController::SetUserPropertyAB(std::string_view value) {
    if (service_) service_->SetCustomDimension(2, value);
}

void GameStatsAnalyticsController::SetUserPropertyTapperOrSwiper(std::string_view) {}

void GameStatsAnalyticsController::SetCustomUserProperty(std::string_view value) {
    if (service_) service_->SetCustomDimension(3, value);
}
