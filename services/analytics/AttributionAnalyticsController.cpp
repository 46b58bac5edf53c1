#include "services/analytics/AttributionAnalyticsController.h"

#include "engine/services/AttributionRecorder.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/AttributionEventTokens_SO.h"

void AttributionAnalyticsController::Track(std::string_view token) {
    if (service_ && !token.empty()) service_->Track(engine::AttributionRecorder::Event(token));
}

void AttributionAnalyticsController::LogFirstLaunch() { Track(tokens_.firstLaunch); }
void AttributionAnalyticsController::LogTutorialStart() { Track(tokens_.tutorialStart); }
void AttributionAnalyticsController::LogTutorialEnd() { Track(tokens_.tutorialEnd); }

void AttributionAnalyticsController::LogTutorialCompleteStep(int step) {
    if (!service_) return;
    engine::AttributionRecorder::Event event(tokens_.tutorialStep);
    event.AddCallbackParameter("step", analytics_names::EventName(step));
    service_->Track(event);
}

// The same event when the ad is shown and when it is watched; the two earnings doublers also
// report on a token of their own.
void AttributionAnalyticsController::LogRewardedAdsClick(RewardedType rewardedAdType, bool) {
    if (!service_) return;
    engine::AttributionRecorder::Event event(tokens_.rewardedAd);
    event.AddCallbackParameter("type", analytics_names::RewardedTypeName(rewardedAdType));
    service_->Track(event);
    if (rewardedAdType == RewardedType::DoubleLevelUpEarnings) Track(tokens_.doubleLevelUpEarningsAd);
    if (rewardedAdType == RewardedType::DoubleOfflineEarnings) Track(tokens_.doubleOfflineEarningsAd);
}

void AttributionAnalyticsController::LogButtonClick(ButtonClickType buttonClickType) {
    Track(tokens_.ButtonClick(buttonClickType));
}

void AttributionAnalyticsController::TrackPurchase(std::string_view attributionEventId, double price,
                                                   std::string_view currencyCode, std::string_view transactionId) {
    if (!service_ || attributionEventId.empty()) return;
    engine::AttributionRecorder::Event event(attributionEventId);
    event.SetRevenue(price, currencyCode);
    event.SetTransactionId(transactionId);
    service_->Track(event);
}
