#pragma once

#include <string_view>

namespace engine {

// The ad formats a mediation service serves.
enum class AdFormat : int { Rewarded = 0, Interstitial = 1, Banner = 2 };

// What a shown ad earned, as the service reports it.
struct AdImpressionData {
    std::string_view networkName;
    std::string_view adUnitId;
    double revenue = 0;
    std::string_view currency;
};

// What the service starts with: the consent answer, each as the service wants it ("1" or "0").
struct AdsMediationConfig {
    std::string_view userConsent = "0";
    std::string_view subjectToPrivacyLaw = "0";
};

// The calls a mediation service makes back, all on the main thread. A rewarded ad that was watched to
// its end reports OnCompleted before OnDismissed.
class AdsMediationListener {
public:
    virtual ~AdsMediationListener() = default;
    virtual void OnInitialized(bool success, std::string_view error) = 0;
    virtual void OnReady(AdFormat format, std::string_view networkName, double price) = 0;
    virtual void OnLoadFailed(AdFormat format, std::string_view error) = 0;
    virtual void OnShown(AdFormat format) = 0;
    virtual void OnCompleted(AdFormat format) = 0;
    virtual void OnDismissed(AdFormat format) = 0;
    virtual void OnShowFailed(AdFormat format, std::string_view error) = 0;
    virtual void OnImpression(AdFormat format, const AdImpressionData& data) = 0;
};

// An ads mediation service: loads ads of each format and shows them full screen (the banner at the
// bottom). A load is answered through the listener on a later frame; a show at once, with OnShown or
// OnShowFailed.
class AdsMediationService {
public:
    virtual ~AdsMediationService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const AdsMediationConfig& config, AdsMediationListener& listener) = 0;
    // The listener is going away: it is answered no more, and the next listener initializes afresh.
    virtual void Disconnect(AdsMediationListener& listener) = 0;
    // Until allowed, loads fail.
    virtual void SetCanRequestAds(bool canRequest) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // placement may be empty. A full-screen ad that is not ready reports OnShowFailed.
    virtual void Show(AdFormat format, std::string_view placement) = 0;
    virtual void HideBanner() = 0;
};

} // namespace engine
