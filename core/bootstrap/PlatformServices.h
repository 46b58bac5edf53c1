#pragma once

#include <optional>

namespace engine {
class AudioEngine;
class PreferenceStore;
class UnbiasedClock;
class IReachability;
class RemoteConfigService;
class Settings;
} // namespace engine

// The platform services the game runs on, made by the application (or a test) before start-up.
struct PlatformServices {
    engine::PreferenceStore* store = nullptr;
    engine::UnbiasedClock* unbiasedClock = nullptr;
    engine::IReachability* reachability = nullptr;
    engine::RemoteConfigService* remoteConfig = nullptr;
    const engine::Settings* settings = nullptr; // addresses and keys; none means every setting is absent
    engine::AudioEngine* audio = nullptr;       // the game host's own sound engine

    static PlatformServices& Current();
    static void Install(const PlatformServices& services);
    // The installed services, if any (tests put back what was there before them).
    static std::optional<PlatformServices> Installed();
    static void Uninstall();
};
