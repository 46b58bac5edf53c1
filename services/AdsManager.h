#pragma once

#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/DateTime.h"
#include "engine/services/AdsMediationService.h"

#include <functional>
#include <string>

class GlobalVariablesHolder_SO;

// The only user of the ads mediation service. It starts the service once the consent step has
// answered, keeps rewarded and interstitial ads loaded (at most three loads of a format, then 60 s of
// unscaled back-off), shows a rewarded ad on request and pays on dismiss only when it was watched to
// the end, grants the first rewards of a player and every reward under the no-ads purchase without
// an ad, shows interstitials after a shared cooldown, pauses the game under an ad, and shows and hides
// the bottom banner.
//
// Requests come through the game event hub. While a rewarded ad is asked for and not yet closed, a
// further rewarded request is refused and neither of its callbacks runs, so one ad pays once.
class AdsManager : public engine::Component, public engine::AdsMediationListener {
public:
    ~AdsManager() override;
    AdsManager();

    static constexpr int kDefaultRequestLimit = 2;
    static constexpr float kBackOffSeconds = 60;

    // Shows interstitials in debug mode too (off by default).
    bool showInterstitialInDebugMode = false;

    // From the consent step when it has finished. Takes the mediation service of ServicesPlatform;
    // without one there are no ads and a rewarded request beyond the free ones pays nothing.
    void Init(GlobalVariablesHolder_SO& globalVariables);
    void GDPRCheckFinished(bool isConsentReceived, bool isUserInEU);

    void ShowRewarded(std::function<void()> methodToExecuteAfterRewardedIsWatched, RewardedType rewardedType,
                      std::function<void()> methodToExecuteRewardedIsNotWatched);
    void OnShowInterstitial(InterstitialType interstitialType, bool isPauseGame);
    void OnShowBanner();
    void OnHideBanner();
    // Ends the ad pause at once: time scale 1, sound on.
    void Unpause();

    int FreeRewardedLimit();
    float InterstitialCooldown() const;
    bool IsAdsMediationInitialized() const { return service_ && service_->IsInitialized(); }
    bool IsAdsDisabledFromInApp() const;
    // True while an ad is on screen; the tutorial reads it.
    const BoolVariable& IsAdRunning() const { return isAdRunning_; }
    bool IsRewardedRequestPending() const { return isRewardedShowPending_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of unscaled time: the load back-off runs and the ad pause is applied again.
    void Tick(float unscaledDeltaTime);

    // The service's calls.
    void OnInitialized(bool success, std::string_view error) override;
    void OnReady(engine::AdFormat format, std::string_view networkName, double price) override;
    void OnLoadFailed(engine::AdFormat format, std::string_view error) override;
    void OnShown(engine::AdFormat format) override;
    void OnCompleted(engine::AdFormat format) override;
    void OnDismissed(engine::AdFormat format) override;
    void OnShowFailed(engine::AdFormat format, std::string_view error) override;
    void OnImpression(engine::AdFormat format, const engine::AdImpressionData& data) override;

private:
    struct FormatLoader {
        int requestLimit = kDefaultRequestLimit;
        int requestCount = 0;
        bool isRequested = false;
        bool isTimerEnabled = false;
        float requestTimer = 0;
        std::string networkName;
    };

    void InitializeAdsMediation();
    void OnInternetStatusChanged(InternetStatus status);
    void LoadInterstitial();
    void LoadRewardedVideo();
    void Request(FormatLoader& loader, engine::AdFormat format);
    void TickBackOff(FormatLoader& loader, engine::AdFormat format, float unscaledDeltaTime);
    // Tells the global cell whether a rewarded video can be shown now, then raises the ready notice.
    void RefreshRewardedReady();
    void GrantAtOnce();
    void GiveRewardCheck();
    // Ends the pause of one format; time scale and sound come back only when that format held them.
    void EndPause(bool& pauseMark);
    static bool SecondsSinceBelow(engine::DateTime since, float seconds);

    engine::AdsMediationService* service_ = nullptr;
    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    engine::Subscriptions subscriptions_;
    bool isInited_ = false;
    bool isConsentReceived_ = false;
    bool isUserInEu_ = false;
    int freeRewardedLimitCache_ = -1;
    FormatLoader rewarded_;
    FormatLoader interstitial_;
    engine::DateTime lastRewardedTime_ = engine::DateTime::MinValue();
    engine::DateTime lastInterstitialTime_ = engine::DateTime::MinValue();
    RewardedType currentRewardedType_ = RewardedType::Money_Booster;
    std::function<void()> onWatched_;
    std::function<void()> onNotWatched_;
    bool isRewardedCompleted_ = false;
    bool isRewardedShowPending_ = false;
    bool isPauseGameForRewarded_ = false;
    bool isPauseGameForInterstitial_ = false;
    bool isBannerLoaded_ = false;
    bool isBannerShowable_ = false;
    BoolVariable isAdRunning_;
};
