#include "services/analytics/ProductAnalyticsController.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/services/ProductAnalyticsRecorder.h"

using Parameter = engine::ProductAnalyticsRecorder::Parameter;

namespace {
// The service's standard events and parameter.
constexpr std::string_view kLevelUpEvent = "level_up";
constexpr std::string_view kLevelParameter = "level";
constexpr std::string_view kTutorialBeginEvent = "tutorial_begin";
constexpr std::string_view kTutorialCompleteEvent = "tutorial_complete";
} // namespace

void ProductAnalyticsController::Init(GlobalVariablesHolder_SO& globalVariablesHolderSo) {
    isServiceReady_ = &globalVariablesHolderSo.isServiceDependenciesCheckFinished;
}

bool ProductAnalyticsController::Ready() const { return service_ && isServiceReady_ && isServiceReady_->Value(); }

void ProductAnalyticsController::SendEvent(std::string_view name) {
    if (Ready()) service_->LogEvent(name);
}

void ProductAnalyticsController::SendEvent(std::string_view name, const EventName& parameter, std::int64_t value) {
    if (!Ready()) return;
    const Parameter parameters[] = {Parameter::OfInteger(parameter, value)};
    service_->LogEvent(name, parameters);
}

void ProductAnalyticsController::SendEvent(std::string_view name, const EventName& parameter, double value) {
    if (!Ready()) return;
    const Parameter parameters[] = {Parameter::OfDouble(parameter, value)};
    service_->LogEvent(name, parameters);
}

void ProductAnalyticsController::SendUserProperty(std::string_view name, std::string_view value) {
    if (Ready()) service_->SetUserProperty(name, value);
}

void ProductAnalyticsController::SetCrashKey(std::string_view key, std::string_view value) {
    if (service_) service_->SetCrashKey(key, value);
}

void ProductAnalyticsController::LogLevelUpEvent(int level, float) {
    SendEvent(kLevelUpEvent, EventName(kLevelParameter), std::int64_t{level});
}

void ProductAnalyticsController::LogLevelUpActualPlayTime(int seconds, int level) {
    LogLevelUpEvent(level, static_cast<float>(seconds));
}

void ProductAnalyticsController::LogFirstLaunch() { SendEvent("FirstLaunch"); }

void ProductAnalyticsController::SendTutorialStep(std::string_view event, std::string_view group, int stepIndex,
                                                  float seconds) {
    if (!Ready()) return;
    const EventName stepId(group, "_", stepIndex);
    const Parameter parameters[] = {Parameter::OfText("StepID", stepId), Parameter::OfDouble("seconds", seconds)};
    service_->LogEvent(event, parameters);
}

void ProductAnalyticsController::LogTutorialStepsStart(std::string_view group, int stepIndex, float seconds) {
    SendTutorialStep("TutorialStepStart", group, stepIndex, seconds);
}

void ProductAnalyticsController::LogTutorialStepsComplete(std::string_view group, int stepIndex, float seconds) {
    SendTutorialStep("TutorialStepComplete", group, stepIndex, seconds);
}

void ProductAnalyticsController::LogTutorialStart() { SendEvent(kTutorialBeginEvent); }
void ProductAnalyticsController::LogTutorialEnd() { SendEvent(kTutorialCompleteEvent); }

void ProductAnalyticsController::LogTutorialCompleteStep(int step) {
    if (!Ready()) return;
    const EventName event("TutorialStep_", step, "_Complete");
    service_->LogEvent(event);
    VDebug::Log(event.View());
}

void ProductAnalyticsController::LogRewardedAdsClick(RewardedType type, bool isComplete) {
    SendEvent(EventName("RewardedAd_", analytics_names::RewardedTypeName(type), isComplete ? "_Watched" : "_Clicked"));
}

void ProductAnalyticsController::LogStoreItems(std::string_view storeItemName, int amount) {
    SendEvent("StoreItems", EventName(storeItemName), std::int64_t{amount});
}

void ProductAnalyticsController::LogCourtUnlock(int mapIndex, float timeInMinute) {
    SendEvent("Courts_Unlock", EventName("Court_", mapIndex), double{timeInMinute});
}

void ProductAnalyticsController::LogSlotUnlockTime(int slotId, float timeInMinute) {
    SendEvent("Slots_Unlock", EventName("Slot_", slotId), double{timeInMinute});
}

void ProductAnalyticsController::LogSlotUnlockUnlockedPlayerCount(int slotId, int playerCount) {
    SendEvent("Slots_Unlock_PlayerCount", EventName("Slot_", slotId), std::int64_t{playerCount});
}

void ProductAnalyticsController::LogClaimMission(int questId, int step, float timeInMinute) {
    SendEvent("Mission_Claim", EventName("Q_", questId, "_", step), double{timeInMinute});
}

void ProductAnalyticsController::LogPlayerStatUpgrade(std::string_view statName, int statLevel) {
    SendEvent("PlayerStats", EventName(statName), std::int64_t{statLevel});
}

void ProductAnalyticsController::LogPlayerStarUp(int player, int starLevel) {
    SendEvent("PlayerStarUp", EventName("PId_", player), std::int64_t{starLevel});
}

void ProductAnalyticsController::LogPlayerStarUpReady(int player, int starLevel) {
    SendEvent("PlayerStarUpReady", EventName("PId_", player), std::int64_t{starLevel});
}

void ProductAnalyticsController::LogCourtStatUpgrade(std::string_view courtName, std::string_view statName,
                                                      int statLevel) {
    SendEvent("CourtStats", EventName("C_", courtName, "_", statName), std::int64_t{statLevel});
}

void ProductAnalyticsController::LogDunkReward(std::string_view dunkReward) {
    if (!Ready()) return;
    const Parameter parameters[] = {Parameter::OfText("Reward", dunkReward)};
    service_->LogEvent("DunkRewards", parameters);
}

// The booster's name is not sent.
void ProductAnalyticsController::LogSeenBoosterWithAd(std::string_view) { SendEvent("BoostersWithAds_Seen"); }
void ProductAnalyticsController::LogClickBoosterWithAd(std::string_view) { SendEvent("BoostersWithAds_Click"); }
void ProductAnalyticsController::LogCompleteBoosterWithAd(std::string_view) { SendEvent("BoostersWithAds_Complete"); }

void ProductAnalyticsController::LogButtonClick(ButtonClickType buttonClickType) {
    SetCrashKey("button", ButtonClickTypeName(buttonClickType));
}

void ProductAnalyticsController::LogView(std::string_view viewName) { SetCrashKey("view", viewName); }

void ProductAnalyticsController::LogPlayersInCourt(int count) {
    SetCrashKey("players_in_court", EventName(count));
}

void ProductAnalyticsController::LogAdNetwork(std::string_view adNetworkName) { SetCrashKey("ad_network", adNetworkName); }
void ProductAnalyticsController::LogAdFormat(std::string_view adFormat) { SetCrashKey("ad_format", adFormat); }
void ProductAnalyticsController::LogAdState(std::string_view adState) { SetCrashKey("ad_state", adState); }

void ProductAnalyticsController::SetUserPropertyTutorial(std::string_view value) { SendUserProperty("Tutorial", value); }
void ProductAnalyticsController::SetUserPropertyAB(std::string_view value) { SendUserProperty("AB_Test", value); }
void ProductAnalyticsController::SetUserPropertyTapperOrSwiper(std::string_view value) {
    SendUserProperty("tapper_or_swiper", value);
}
