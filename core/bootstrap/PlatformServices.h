#pragma once

#include "engine/core/Seam.h"

namespace engine {
struct AnalyticsRecorders;
class AudioEngine;
class PreferenceStore;
class UnbiasedClock;
class IReachability;
class LocalCloudServices;
class RemoteConfigService;
class Settings;
} // namespace engine

// The platform services the game runs on, made by the application (or a test) before start-up and
// installed while the game runs on them. The game cannot run without them: Current() throws while
// none are installed.
struct PlatformServices : engine::Seam<PlatformServices> {
    explicit PlatformServices(engine::PreferenceStore* store = nullptr, engine::UnbiasedClock* unbiasedClock = nullptr,
                              engine::IReachability* reachability = nullptr,
                              engine::RemoteConfigService* remoteConfig = nullptr,
                              const engine::Settings* settings = nullptr, engine::AudioEngine* audio = nullptr,
                              engine::AnalyticsRecorders* analytics = nullptr, engine::LocalCloudServices* cloud = nullptr)
        : store(store), unbiasedClock(unbiasedClock), reachability(reachability), remoteConfig(remoteConfig),
          settings(settings), audio(audio), analytics(analytics), cloud(cloud) {}

    engine::PreferenceStore* store;
    engine::UnbiasedClock* unbiasedClock;
    engine::IReachability* reachability;
    engine::RemoteConfigService* remoteConfig;
    const engine::Settings* settings; // addresses and keys; none means every setting is absent
    engine::AudioEngine* audio;       // the game host's own sound engine
    engine::AnalyticsRecorders* analytics; // where analytics reports are recorded; none: they are not sent
    engine::LocalCloudServices* cloud;     // the cloud back-end; none: it is not initialised
};
