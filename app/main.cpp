#include "AppOptions.h"

#include "host/GameHost.h"
#include "core/bootstrap/GameManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/ShippedContent.h"
#include "core/text/CurrencyStringConverter.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/Settings.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

#ifdef QV_HAS_DESKTOP
#include "engine/desktop/DesktopSession.h"
#include "app/FigurePoseHints.h"
#include "engine/desktop/SdlAudioOutput.h"
#include "engine/desktop/UiPainter.h"
#endif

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

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The game opens its window unless told to run headless or there is nowhere to show it.
bool WantsWindow(const AppOptions& options) {
#ifdef QV_HAS_DESKTOP
    return !options.headless && DisplayAvailable();
#else
    (void)options;
    return false;
#endif
}

void PrintStatus(const GameHost& host, long frame) {
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    std::printf("frame %ld  session %.1f s  cash %s  level %d  xp %.0f/%.0f  %s\n", frame,
                globals.TimeSinceSessionStart,
                CurrencyStringConverter::ConvertCurrencyToString(CurrencyManager_SO::Instance().TotalCashAmount()).c_str(),
                globals.level.Value(), globals.XPGainedInCurrentLevel.Value(), globals.XPRequiredForNextLevel.Value(),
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

    const bool windowed = WantsWindow(options);
    if (options.screenshot && !windowed)
        throw std::runtime_error("--screenshot needs the window: a display and no --headless");

    // A bounded run steps fixed frames as fast as it can, so that it is repeatable; an open run
    // keeps pace with the wall clock, and in the window takes each frame's real length.
    const bool bounded = options.frames || options.seconds || options.screenshot;
    const float dt = options.fixedDt.value_or(1.0f / 60.0f);
    double simulated = 0;
    engine::Loop::RealtimeSource realtime;
    if (bounded)
        realtime = [&simulated] { return simulated; };
    else
        realtime = [&monotonicClock] { return monotonicClock.Seconds(); }; // keeps counting while suspended

    std::optional<engine::input::InputScript> script;
    if (options.script) script = engine::input::InputScript::Load(*options.script);
    GameHost host(PlatformServices{&store, &unbiasedClock, &reachability, &remoteConfig, &settings}, realtime,
                  std::move(script));

#ifdef QV_HAS_DESKTOP
    FigurePoseHints poseHints; // outlives the session that draws with it
    std::optional<engine::desktop::DesktopSession> desktop;
    engine::UiPainter uiPainter;
    if (windowed) {
        desktop.emplace(host.loop(), host.inputFeed());
        desktop->SetPoseHints(&poseHints);
        desktop->SetUiPainter([&host, &uiPainter](ImDrawList& drawList) { uiPainter.Paint(host.scene(), drawList); });
        if (!engine::SdlAudioOutput::OpenFor(host.audio()))
            engine::Log::Warning("quorvale: no sound device; the game runs silent");
    }
#endif

    const long frameLimit = options.frames ? *options.frames
                            : options.seconds ? static_cast<long>(*options.seconds / dt + 0.5)
                            : options.screenshot ? 1
                                              : -1;
    double nextStatus = 1.0;
    double started = SteadySeconds();
#ifdef QV_HAS_DESKTOP
    double frameStart = started;
#endif
    long frame = 0;
    while (!quitSignal && !host.loop().quitRequested() && (frameLimit < 0 || frame < frameLimit)) {
        float step = dt;
#ifdef QV_HAS_DESKTOP
        if (desktop) {
            if (!desktop->PollEvents()) break;
            if (desktop->dormant()) continue; // in the background the game does not run
            if (options.screenshot && frame + 1 == frameLimit) desktop->CaptureNextFrame();
            if (!bounded) {
                // A frame lasts what it really took, but at most a tenth of a second, so that a
                // stall or a spell in the background does not leap the game ahead.
                constexpr double kLongestFrame = 0.1;
                const double now = SteadySeconds();
                if (frame > 0) step = static_cast<float>(std::min(now - frameStart, kLongestFrame));
                frameStart = now;
            }
        }
#endif
        simulated += step;
        host.RunFrame(step);
        ++frame;
        const double elapsed = bounded ? simulated : SteadySeconds() - started;
        if (elapsed >= nextStatus) {
            PrintStatus(host, frame);
            nextStatus += 1.0;
        }
        if (bounded) continue;
#ifdef QV_HAS_DESKTOP
        if (desktop) {
            // Without vsync (a virtual display) frames would spin: hold each to one fixed step.
            const double spare = dt - (SteadySeconds() - frameStart);
            if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
            continue;
        }
#endif
        const double ahead = simulated - (SteadySeconds() - started);
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
#ifdef QV_HAS_DESKTOP
    if (options.screenshot) {
        if (!desktop->lastCapture() || !desktop->lastCapture()->WritePng(*options.screenshot))
            throw std::runtime_error("cannot write the screenshot " + options.screenshot->string());
    }
#endif
    host.Quit();
    if (options.script)
        std::printf("input script %s\n", host.scriptFinished() ? "played to its end" : "stopped before its end");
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
