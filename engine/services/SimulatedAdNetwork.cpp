#include "engine/services/SimulatedAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <charconv>

namespace engine {

namespace {

double ParseFillRate(const Settings& settings, double fallback) {
    const std::string text = settings.GetString("adsFillRate");
    if (text.empty()) return fallback;
    double rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (error != std::errc{} || end != text.data() + text.size() || !(rate >= 0 && rate <= 1)) {
        Log::Warning("setting adsFillRate is not a number from 0 to 1; using 1");
        return fallback;
    }
    return rate;
}

AdFailMode ParseFailMode(const Settings& settings) {
    const std::string text = settings.GetString("adsFailMode", "none");
    if (text == "none") return AdFailMode::None;
    if (text == "load") return AdFailMode::Load;
    if (text == "show") return AdFailMode::Show;
    if (text == "earlyClose") return AdFailMode::EarlyClose;
    Log::Warning("setting adsFailMode is not one of none, load, show, earlyClose; using none");
    return AdFailMode::None;
}

} // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Options options) : options_(options), random_(options.seed) {
    placement_.reserve(32);
}

SimulatedAdNetwork::Options SimulatedAdNetwork::OptionsFrom(const Settings& settings) {
    Options options;
    options.fillRate = ParseFillRate(settings, options.fillRate);
    options.failMode = ParseFailMode(settings);
    return options;
}

void SimulatedAdNetwork::Initialize(const AdsMediationConfig& config, AdsMediationListener& listener) {
    if (initialized_) return;
    listener_ = &listener;
    initialized_ = true;
    initAnswerDue_ = true;
    userConsent_ = config.userConsent == "1";
    subjectToPrivacyLaw_ = config.subjectToPrivacyLaw == "1";
}

void SimulatedAdNetwork::Load(AdFormat format) {
    Slot& s = slot(format);
    if (!initialized_ || s.loaded) return;
    s.loading = true;
}

void SimulatedAdNetwork::Disconnect(AdsMediationListener& listener) {
    if (listener_ != &listener) return;
    // Back to how it was made, but for its settings and its random draws: the next listener asks
    // for every ad itself.
    listener_ = nullptr;
    initialized_ = false;
    initAnswerDue_ = false;
    canRequestAds_ = false;
    slots_ = {};
    bannerVisible_ = false;
    showing_ = false;
    elapsed_ = 0;
    completed_ = false;
}

void SimulatedAdNetwork::Show(AdFormat format, std::string_view placement) {
    if (!listener_) return;
    if (format == AdFormat::Banner) {
        bannerVisible_ = slot(format).loaded;
        return;
    }
    Slot& s = slot(format);
    if (showing_) {
        listener_->OnShowFailed(format, "an ad is already on screen");
        return;
    }
    if (!s.loaded) {
        listener_->OnShowFailed(format, "no ad is loaded");
        return;
    }
    s.loaded = false;
    if (options_.failMode == AdFailMode::Show) {
        listener_->OnShowFailed(format, "the ad could not be shown");
        return;
    }
    showing_ = true;
    showingFormat_ = format;
    placement_.assign(placement);
    elapsed_ = 0;
    completed_ = false;
    listener_->OnShown(format);
    listener_->OnImpression(format, AdImpressionData{kNetworkName, format == AdFormat::Rewarded ? "rewarded" : "interstitial",
                                                     0.01, "USD"});
}

void SimulatedAdNetwork::Tick(float unscaledDeltaTime) {
    if (!listener_) return;
    if (initAnswerDue_) {
        initAnswerDue_ = false;
        listener_->OnInitialized(true, {});
    }
    AnswerLoads();
    if (!showing_) return;
    elapsed_ += unscaledDeltaTime;
    if (options_.failMode == AdFailMode::EarlyClose && elapsed_ >= options_.adSeconds / 2) {
        Dismiss();
        return;
    }
    if (elapsed_ >= options_.adSeconds && !completed_) {
        completed_ = true;
        if (showingFormat_ == AdFormat::Rewarded) listener_->OnCompleted(showingFormat_);
    }
}

void SimulatedAdNetwork::AnswerLoads() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.loading) continue;
        s.loading = false;
        const auto format = static_cast<AdFormat>(i);
        if (!canRequestAds_) {
            listener_->OnLoadFailed(format, "ad requests are not allowed");
        } else if (options_.failMode == AdFailMode::Load) {
            listener_->OnLoadFailed(format, "the load failed");
        } else if (std::uniform_real_distribution<double>(0, 1)(random_) >= options_.fillRate) {
            listener_->OnLoadFailed(format, "no fill");
        } else {
            s.loaded = true;
            listener_->OnReady(format, kNetworkName, 0.01);
        }
    }
}

void SimulatedAdNetwork::Close() {
    if (showing_) Dismiss();
}

void SimulatedAdNetwork::Dismiss() {
    showing_ = false;
    listener_->OnDismissed(showingFormat_);
}

float SimulatedAdNetwork::Progress() const {
    if (!showing_ || options_.adSeconds <= 0) return showing_ ? 1.f : 0.f;
    const float p = elapsed_ / options_.adSeconds;
    return p < 1 ? p : 1;
}

} // namespace engine
