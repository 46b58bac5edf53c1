/*
 * Connects game events to the ads mediation service and turns the service's callbacks into loads,
 * pauses and rewards. OnEnable subscribes to the requests, Init takes the service and starts it,
 * and OnInitialized begins the first loads. A rewarded request stores its two callbacks, then
 * passes through OnShown, OnCompleted and OnDismissed, where GiveRewardCheck runs one of them. The
 * consent answer has to be stored before Init, because the start configuration is built from it.
 * The two pause marks are shared by the callbacks, which set and clear them, and by Tick, which
 * enforces them.
 */
#include "services/AdsManager.h"

#include "core/bootstrap/OnlineTime.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Time.h"
#include "services/AdsType.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesPlatform.h"
#include "services/analytics/AnalyticsNames.h"

namespace {

using engine::AdFormat;

// Does nothing when no platform services or no audio engine is installed, so the pause code can
// call it without checking.
void SetUiSoundsMuted(bool muted) {
    if (const PlatformServices* services = PlatformServices::Installed(); services && services->audio)
        services->audio->mixer().SetMuted(muted);
}

std::string_view InterstitialPlacement(InterstitialType type) {
    switch (type) {
    case InterstitialType::PackOpen: return "PackOpen";
    case InterstitialType::StarUp: return "StarUp";
    // Undefined leaves the switch and gets the empty placement below.
    case InterstitialType::Undefined: break;
    }
    return {};
}

void ReportState(std::string_view state) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogAdState(state);
}

} // namespace

AdsManager::AdsManager() : engine::Component(true) {}

// The consent answer arrives by event too, so this must have run before the consent step finishes
// or the flags keep their false defaults.
void AdsManager::OnEnable() {
    subscriptions_.Add(EventManager::OnGDPRCheckFinished, this, &AdsManager::GDPRCheckFinished);
    subscriptions_.Add(EventManager::OnShowRewardedVideo, this, &AdsManager::ShowRewarded);
    subscriptions_.Add(EventManager::OnShowInterstitialVideo, this, &AdsManager::OnShowInterstitial);
    subscriptions_.Add(EventManager::OnShowBanner, this, &AdsManager::OnShowBanner);
    subscriptions_.Add(EventManager::OnHideBanner, this, &AdsManager::OnHideBanner);
    subscriptions_.Add(EventManager::OnInternetConnectionStatusChanged, this, &AdsManager::OnInternetStatusChanged);
}

void AdsManager::OnDisable() { subscriptions_.Clear(); }

// Only stores the answer. InitializeAdsMediation reads it when it builds the configuration, so an
// answer that comes after the service has started does not reach it.
void AdsManager::GDPRCheckFinished(bool isConsentReceived, bool isUserInEU) {
    isConsentReceived_ = isConsentReceived;
    isUserInEu_ = isUserInEU;
}

void AdsManager::Init(GlobalVariablesHolder_SO& globalVariables) {
    globalVariables_ = &globalVariables;
    const ServicesPlatform* platform = ServicesPlatform::Installed();
    service_ = platform ? platform->ads : nullptr;
    // Opens the reconnect path: until this is set, OnInternetStatusChanged ignores a new
    // connection, so the service cannot start before Init has run.
    isInited_ = true;
    InitializeAdsMediation();
    RefreshRewardedReady();
}

// The network outlives the game (a restart builds a new one): it must not answer a manager that is gone.
AdsManager::~AdsManager() {
    if (service_) service_->Disconnect(*this);
}

void AdsManager::InitializeAdsMediation() {
    // Makes repeated calls harmless: Init and each return of the connection may call this, and a
    // service that is already running is left alone.
    if (!service_ || service_->IsInitialized()) return;
    VDebug::Log("AdsManager - InitializeAdsMediation()");
    // Passes this manager as the listener, which is why the destructor has to disconnect it.
    service_->Initialize(engine::AdsMediationConfig{isConsentReceived_ ? "1" : "0", isUserInEu_ ? "1" : "0"}, *this);
}

void AdsManager::OnInternetStatusChanged(InternetStatus status) {
    if (status != InternetStatus::Connected || !isInited_) return;
    InitializeAdsMediation();
    VDebug::Log("AdsManager - EventManagerOnOnInternetConnectionStatusChanged()");
}

void AdsManager::OnInitialized(bool success, std::string_view error) {
    VDebug::Log(success ? "AdsManager - ads mediation started" : "AdsManager - ads mediation did not start: ",
                success ? std::nullopt : std::optional<std::string>(std::string(error)));
    // After a failed start nothing is loaded; the next Connected status tries again through
    // InitializeAdsMediation.
    if (!success) return;
    service_->SetCanRequestAds(true);
    LoadInterstitial();
    LoadRewardedVideo();
}

bool AdsManager::IsAdsDisabledFromInApp() const {
    return globalVariables_ && globalVariables_->IsNoAdsBought().Value();
}

// The limit is read from the remote config once and then kept, with -1 meaning not read yet. Until
// a config holder is there the answer is 0, so no free reward is given, and the next call tries
// again.
int AdsManager::FreeRewardedLimit() {
    if (freeRewardedLimitCache_ < 0 && globalVariables_ && globalVariables_->RemoteConfigValuesHolder())
        freeRewardedLimitCache_ = globalVariables_->RemoteConfigValuesHolder()->IntValueWithRemoteConfigName("Free_Rewarded_Limit");
    return freeRewardedLimitCache_ < 0 ? 0 : freeRewardedLimitCache_;
}

// Read afresh on each call, unlike the free reward limit. Without a config it is 0, and as elapsed
// time is not below 0, interstitials then have no waiting time.
float AdsManager::InterstitialCooldown() const {
    if (!globalVariables_ || !globalVariables_->RemoteConfigValuesHolder()) return 0;
    return globalVariables_->RemoteConfigValuesHolder()->FloatValueWithRemoteConfigName("Interstitial_Cooldown");
}

void AdsManager::LoadInterstitial() {
    if (IsAdsDisabledFromInApp()) return;
    Request(interstitial_, AdFormat::Interstitial);
}

void AdsManager::LoadRewardedVideo() {
    if (IsAdsDisabledFromInApp()) return;
    VDebug::Log("AdsManager - LoadRewardedVideo()");
    Request(rewarded_, AdFormat::Rewarded);
}

// Shared gate for loads of one format. The count goes up with each load sent, whether it later
// succeeds or fails, and is set back only by TickBackOff.
void AdsManager::Request(FormatLoader& loader, AdFormat format) {
    if (!service_) return;
    // With the default limit of 2, counts 0, 1 and 2 pass, which makes three loads. The fourth
    // request finds 3 > 2, sends nothing and starts the back-off timer.
    if (loader.requestCount > loader.requestLimit) {
        loader.isTimerEnabled = true;
        return;
    }
    if (loader.isRequested) return;
    // Set before Load, so that an answer arriving inside the call can clear it and is not
    // overwritten afterwards.
    loader.isRequested = true;
    ++loader.requestCount;
    service_->Load(format);
}

// Unscaled time is needed because the ad pause sets the time scale to 0, which would freeze a
// back-off counted in scaled time.
void AdsManager::Update() { Tick(engine::Time::unscaledDeltaTime()); }

void AdsManager::Tick(float unscaled) {
    TickBackOff(rewarded_, AdFormat::Rewarded, unscaled);
    TickBackOff(interstitial_, AdFormat::Interstitial, unscaled);
    // Re-applied every frame so that nothing else resumes the game under an ad.
    if (isPauseGameForRewarded_ || isPauseGameForInterstitial_) {
        engine::Time::SetTimeScale(0);
        SetUiSoundsMuted(true);
    }
}

// Adds up frame time while the timer is armed. The wait ends once the sum is above 60: a sum of
// exactly 60 waits one more frame.
void AdsManager::TickBackOff(FormatLoader& loader, AdFormat format, float unscaledDeltaTime) {
    if (!loader.isTimerEnabled) return;
    loader.requestTimer += unscaledDeltaTime;
    if (loader.requestTimer <= kBackOffSeconds) return;
    loader.isTimerEnabled = false;
    loader.requestTimer = 0;
    // Has to be zero before the Request below, which would otherwise find the limit still exceeded
    // and arm the timer again.
    loader.requestCount = 0;
    Request(loader, format);
}

// Takes one of three routes: a free reward while the player has some left, a reward without an ad
// under the no-ads purchase, or a real ad. The first two pay before this method returns; the third
// pays in OnDismissed.
void AdsManager::ShowRewarded(std::function<void()> methodToExecuteAfterRewardedIsWatched, RewardedType rewardedType,
                              std::function<void()> methodToExecuteRewardedIsNotWatched) {
    VDebug::Log("AdsManager - ShowRewarded()");
    if (isRewardedShowPending_) {
        // A second press while one ad is asked for or on screen: that ad alone pays.
        VDebug::Log("AdsManager - a rewarded ad is already on its way; request refused");
        return;
    }
    onWatched_ = std::move(methodToExecuteAfterRewardedIsWatched);
    onNotWatched_ = std::move(methodToExecuteRewardedIsNotWatched);
    if (globalVariables_ && globalVariables_->FreeRewardedCount().Value() < FreeRewardedLimit()) {
        VDebug::Log("AdsManager - ---- 1 ------");
        // Counted before the reward is paid, so a callback that asks again sees the new count.
        // With a limit of 2, the counts 0 and 1 pay at once and the third request moves on to the
        // next check.
        globalVariables_->FreeRewardedCount().SetValue(globalVariables_->FreeRewardedCount().Value() + 1);
        GrantAtOnce();
        return;
    }
    if (IsAdsDisabledFromInApp()) {
        VDebug::Log("AdsManager - ---- 2 ------");
        GrantAtOnce();
        return;
    }
    VDebug::Log("AdsManager - ---- 3 ------");
    // Kept for OnCompleted, whose call from the service carries only the format.
    currentRewardedType_ = rewardedType;
    isRewardedCompleted_ = false;
    if (!service_) {
        // The completed flag was just cleared, so this runs the not-watched callback.
        GiveRewardCheck();
        return;
    }
    // Set before Show, so that a failure reported inside the call can clear it again and
    // OnCompleted does not ignore the ad.
    isRewardedShowPending_ = true;
    service_->Show(AdFormat::Rewarded, analytics_names::RewardedTypeName(rewardedType));
    // With a request pending this publishes "not ready", even if the service holds another loaded
    // ad.
    RefreshRewardedReady();
    // False marks the press; OnCompleted sends the same type with true once the ad has been
    // watched.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogRewardedAdsClick(rewardedType, false);
}

void AdsManager::RefreshRewardedReady() {
    if (globalVariables_)
        globalVariables_->isRewardedVideoReady =
            service_ && !isRewardedShowPending_ && service_->IsReady(AdFormat::Rewarded);
    EventManager::RewardedReady();
}

// Pays through the same path as a watched ad, so a free reward also restarts the interstitial
// cooldown.
void AdsManager::GrantAtOnce() {
    VDebug::Log("AdsManager - RewardedComplete()");
    isRewardedCompleted_ = true;
    GiveRewardCheck();
}

void AdsManager::GiveRewardCheck() {
    // Taken out first: a callback may ask for the next ad.
    std::function<void()> watched = std::move(onWatched_);
    std::function<void()> notWatched = std::move(onNotWatched_);
    // A moved-from std::function has an unspecified state, so both are emptied explicitly.
    onWatched_ = nullptr;
    onNotWatched_ = nullptr;
    const bool completed = isRewardedCompleted_;
    // Cleared before the callbacks run, so that the result of this ad cannot carry over into a
    // request made inside them.
    isRewardedCompleted_ = false;
    if (completed) {
        lastRewardedTime_ = OnlineTime::Now();
        if (watched) watched();
    } else if (notWatched) {
        notWatched();
    }
}

// MinValue stands for "has not happened yet" and does not hold anything back. With a cooldown of
// 90, 40 seconds since the last time gives true, and exactly 90 gives false.
bool AdsManager::SecondsSinceBelow(engine::DateTime since, float seconds) {
    if (since == engine::DateTime::MinValue()) return false;
    return (OnlineTime::Now() - since).TotalSeconds() < seconds;
}

// Both time stamps are checked against the same cooldown, so a paid reward delays the next
// interstitial just as an earlier interstitial does.
void AdsManager::OnShowInterstitial(InterstitialType interstitialType, bool /*isPauseGame*/) {
    if (VDebug::IsDebugModeEnable() && !showInterstitialInDebugMode) return;
    if (IsAdsDisabledFromInApp()) return;
    const float cooldown = InterstitialCooldown();
    if (SecondsSinceBelow(lastRewardedTime_, cooldown)) return;
    if (SecondsSinceBelow(lastInterstitialTime_, cooldown)) return;
    if (!service_) return;
    // Used only for the log line; Show is called with either result. The cooldown is not stamped
    // here but in OnShown, so a show that fails does not start it.
    const bool ready = service_->IsReady(AdFormat::Interstitial);
    service_->Show(AdFormat::Interstitial, InterstitialPlacement(interstitialType));
    VDebug::Log(ready ? "ShowInterstitial, ready:True" : "ShowInterstitial, ready:False");
}

void AdsManager::OnShowBanner() {
    if (VDebug::IsDebugModeEnable() || IsAdsDisabledFromInApp() || !service_) return;
    if (isBannerLoaded_) {
        service_->Show(AdFormat::Banner, {});
        return;
    }
    // Remembers the wish until the load finishes: OnReady shows the banner only if OnHideBanner
    // has not cleared this in the meantime.
    isBannerShowable_ = true;
    service_->Load(AdFormat::Banner);
}

void AdsManager::OnHideBanner() {
    isBannerShowable_ = false;
    if (service_) service_->HideBanner();
}

void AdsManager::Unpause() {
    engine::Time::SetTimeScale(1);
    SetUiSoundsMuted(false);
}

// Called with one of the two pause marks. A failed show that was never on screen has its mark
// unset, so a time scale set by other code stays untouched. If the other format still holds its
// mark, the next Tick pauses the game again.
void AdsManager::EndPause(bool& pauseMark) {
    if (pauseMark) Unpause();
    // Must be cleared before the next line, which works out from both marks whether an ad is still
    // running.
    pauseMark = false;
    isAdRunning_.SetValue(isPauseGameForRewarded_ || isPauseGameForInterstitial_);
}

void AdsManager::OnReady(AdFormat format, std::string_view networkName, double /*price*/) {
    switch (format) {
    case AdFormat::Rewarded:
        rewarded_.isRequested = false;
        // Copied, because the name is needed later, when OnShown reports which network supplied
        // the ad.
        rewarded_.networkName.assign(networkName);
        RefreshRewardedReady();
        break;
    case AdFormat::Interstitial:
        interstitial_.isRequested = false;
        interstitial_.networkName.assign(networkName);
        break;
    case AdFormat::Banner:
        isBannerLoaded_ = true;
        if (isBannerShowable_ && service_) service_->Show(AdFormat::Banner, {});
        break;
    }
}

void AdsManager::OnLoadFailed(AdFormat format, std::string_view error) {
    VDebug::Log("AdsManager - load failed: ", std::optional<std::string>(std::string(error)));
    switch (format) {
    case AdFormat::Rewarded:
        // Cleared first, or the retry below would be taken for a load still in flight. Retries go
        // out at once but count towards the limit: after three failures in a row the next request
        // arms the back-off.
        rewarded_.isRequested = false;
        LoadRewardedVideo();
        ReportState("rewarded_fail");
        break;
    case AdFormat::Interstitial:
        interstitial_.isRequested = false;
        UIEventManager::CloseAdLoadingPanel();
        LoadInterstitial();
        ReportState("interstitial_fail");
        break;
    case AdFormat::Banner: break;
    }
}

void AdsManager::OnShown(AdFormat format) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (format == AdFormat::Rewarded) {
        EventManager::RewardedVideoStarted();
        isPauseGameForRewarded_ = true;
        if (analytics) analytics->LogAdNetwork(rewarded_.networkName);
        ReportState("rewarded_show");
    } else if (format == AdFormat::Interstitial) {
        // Stamped when the ad appears, so the cooldown runs from its start and not from its end.
        lastInterstitialTime_ = OnlineTime::Now();
        EventManager::InterstitialVideoStarted();
        isPauseGameForInterstitial_ = true;
        if (analytics) analytics->LogAdNetwork(interstitial_.networkName);
        ReportState("interstitial_show");
    }
    isAdRunning_.SetValue(true);
    // The pause holds from the first frame of the ad.
    engine::Time::SetTimeScale(0);
    SetUiSoundsMuted(true);
}

void AdsManager::OnCompleted(AdFormat format) {
    // A completion without a pending request is ignored and cannot leave a reward behind for a
    // later ad. Nothing is paid here: the flag set below waits for OnDismissed.
    if (format != AdFormat::Rewarded || !isRewardedShowPending_) return;
    VDebug::Log("AdsManager - OnRewardedVideoComplete()");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogRewardedAdsClick(currentRewardedType_, true);
    isRewardedCompleted_ = true;
    ReportState("rewarded_complete");
}

void AdsManager::OnDismissed(AdFormat format) {
    if (format == AdFormat::Rewarded) {
        EndPause(isPauseGameForRewarded_);
        // The pause has ended and the pending mark is cleared before GiveRewardCheck, so the
        // reward code runs in a running game and may ask for the next ad without being refused.
        isRewardedShowPending_ = false;
        if (service_) service_->Load(AdFormat::Rewarded);
        RefreshRewardedReady();
        EventManager::RefreshGamePauseTime();
        GiveRewardCheck();
        ReportState("rewarded_dismiss");
    } else if (format == AdFormat::Interstitial) {
        UIEventManager::CloseAdLoadingPanel();
        EventManager::RefreshGamePauseTime();
        EndPause(isPauseGameForInterstitial_);
        LoadInterstitial();
        ReportState("interstitial_dismiss");
    }
}

void AdsManager::OnShowFailed(AdFormat format, std::string_view error) {
    VDebug::Log("AdsManager - show failed: ", std::optional<std::string>(std::string(error)));
    if (format == AdFormat::Rewarded) {
        // Neither callback runs: the button that asked stays as it was.
        isRewardedShowPending_ = false;
        // Dropped so that a later dismiss cannot run the callbacks of a request that has failed.
        onWatched_ = nullptr;
        onNotWatched_ = nullptr;
        EndPause(isPauseGameForRewarded_);
        LoadRewardedVideo();
        RefreshRewardedReady();
        ReportState("rewarded_fail_to_show");
    } else if (format == AdFormat::Interstitial) {
        UIEventManager::CloseAdLoadingPanel();
        EndPause(isPauseGameForInterstitial_);
        LoadInterstitial();
        ReportState("interstitial_fail_to_show");
    }
}

void AdsManager::OnImpression(AdFormat format, const engine::AdImpressionData& data) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Banners leave here, so the choice below has only rewarded and interstitial to tell apart.
    if (!analytics || format == AdFormat::Banner) return;
    analytics->LogAdsDataToProductAnalytics(format == AdFormat::Rewarded ? AdsType::Rewarded : AdsType::Interstitial,
                                            AnalyticsManager::AdImpression{data.networkName, data.adUnitId, data.revenue,
                                                                           data.currency});
}
