#include "AppOptions.h"

#include "core/bootstrap/GameHost.h"
#include "core/bootstrap/GameManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/core/Log.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/Settings.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace {

std::atomic<bool> quitSignal{false};

void OnQuitSignal(int) { quitSignal = true; }

std::filesystem::path SettingsFile() {
    if (const char* file = std::getenv("QUORVALE_SETTINGS_FILE"); file && *file) return file;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quorvale" / "settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "quorvale" / "settings.json";
    return "settings.json";
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void PrintStatus(const GameHost& host, long frame) {
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    std::printf("frame %ld  session %.1f s  %s\n", frame, globals.TimeSinceSessionStart,
                const_cast<GameHost&>(host).gameManager().isGameInitialized ? "running" : "starting");
    std::fflush(stdout);
}

int Run(const AppOptions& options) {
    const engine::Settings settings = engine::Settings::Load(SettingsFile());
    ShippedContent::Use();
    engine::SqlitePreferenceStore store(options.dataDir / "preferences.db");
    engine::SystemWallClock wallClock;
    engine::SystemMonotonicClock monotonicClock;
    engine::UnbiasedClock unbiasedClock(wallClock, monotonicClock);
    engine::SystemReachability reachability;
    engine::LocalRemoteConfigService remoteConfig(settings);

    // A bounded run steps fixed frames as fast as it can, so that it is repeatable; an open run
    // keeps pace with the wall clock.
    const bool bounded = options.frames || options.seconds;
    const float dt = options.fixedDt.value_or(1.0f / 60.0f);
    double simulated = 0;
    engine::Loop::RealtimeSource realtime;
    if (bounded)
        realtime = [&simulated] { return simulated; };
    else
        realtime = [&monotonicClock] { return monotonicClock.Seconds(); }; // keeps counting while suspended

    GameHost host(PlatformServices{&store, &unbiasedClock, &reachability, &remoteConfig, &settings}, realtime);

    const long frameLimit = options.frames ? *options.frames
                            : options.seconds ? static_cast<long>(*options.seconds / dt + 0.5)
                                              : -1;
    double nextStatus = 1.0;
    double started = SteadySeconds();
    long frame = 0;
    while (!quitSignal && (frameLimit < 0 || frame < frameLimit)) {
        simulated += dt;
        host.RunFrame(dt);
        ++frame;
        const double elapsed = bounded ? simulated : SteadySeconds() - started;
        if (elapsed >= nextStatus) {
            PrintStatus(host, frame);
            nextStatus += 1.0;
        }
        if (!bounded) {
            const double ahead = simulated - (SteadySeconds() - started);
            if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
        }
    }
    host.Quit();
    std::printf("stopped after %ld frames\n", frame);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvale: %s\n%s", e.what(), AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("quorvale: ") + e.what());
        return 1;
    }
}
