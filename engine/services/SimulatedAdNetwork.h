#pragma once

#include "engine/services/AdsMediationService.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class Settings;

// How the simulated network misbehaves, so that every path of the game's ad handling can be tried.
enum class AdFailMode {
    None,       // loads fill at the fill rate, ads play to their end
    Load,       // every load fails
    Show,       // ads load but fail to show
    EarlyClose, // full-screen ads close themselves halfway, before a reward is earned
};

// The desktop stand-in of an ads mediation service. A loaded ad is shown as a full-screen ad of a
// fixed length that the window draws (Showing, Progress) with a close control (Close); the banner is
// a strip the window draws while BannerVisible.
//
// Every answer comes on a later Tick, as a real service answers on a later frame: Initialize and
// Load are answered on the next Tick; a shown full-screen ad counts its length in Tick's unscaled
// seconds. A rewarded ad reports OnCompleted when it reaches its end; Close then dismisses it.
// Closing before the end dismisses it without OnCompleted.
//
// Settings: "adsFillRate" (0 to 1, default 1: the share of loads that fill) and "adsFailMode"
// ("none", "load", "show", "earlyClose"; default "none"). A value out of range or unknown is warned
// about by key and replaced by the default.
class SimulatedAdNetwork final : public AdsMediationService {
public:
    struct Options {
        double fillRate = 1;
        AdFailMode failMode = AdFailMode::None;
        float adSeconds = 5;
        std::uint32_t seed = 1;
    };
    static constexpr std::string_view kNetworkName = "SimulatedNetwork";

    explicit SimulatedAdNetwork(Options options);
    static Options OptionsFrom(const Settings& settings);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(const AdsMediationConfig& config, AdsMediationListener& listener) override;
    void Disconnect(AdsMediationListener& listener) override;
    void SetCanRequestAds(bool canRequest) override { canRequestAds_ = canRequest; }
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return slot(format).loaded; }
    void Show(AdFormat format, std::string_view placement) override;
    void HideBanner() override { bannerVisible_ = false; }

    // One frame of unscaled time.
    void Tick(float unscaledDeltaTime);
    // The player's close control on the full-screen ad.
    void Close();

    bool Showing() const { return showing_; }
    AdFormat ShowingFormat() const { return showingFormat_; }
    const std::string& ShowingPlacement() const { return placement_; }
    // 0 to 1 of the shown ad's length.
    float Progress() const;
    float AdSeconds() const { return options_.adSeconds; }
    bool BannerVisible() const { return bannerVisible_; }
    // The consent the service was started with ("1" or "0").
    bool UserConsent() const { return userConsent_; }
    bool SubjectToPrivacyLaw() const { return subjectToPrivacyLaw_; }

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
    };
    Slot& slot(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }
    void AnswerLoads();
    void Dismiss();

    Options options_;
    std::mt19937 random_;
    AdsMediationListener* listener_ = nullptr;
    bool initialized_ = false;
    bool initAnswerDue_ = false;
    bool canRequestAds_ = false;
    bool userConsent_ = false;
    bool subjectToPrivacyLaw_ = false;
    std::array<Slot, 3> slots_{};
    bool showing_ = false;
    AdFormat showingFormat_ = AdFormat::Rewarded;
    std::string placement_;
    float elapsed_ = 0;
    bool completed_ = false;
    bool bannerVisible_ = false;
};

} // namespace engine
