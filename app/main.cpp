#include "AppOptions.h"

#include "host/GameHost.h"
#include "host/GameManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "services/ServicesPlatform.h"
#include "store/inapp/AppStorePlatform.h"
#include "ui/shell/ScreenStyle.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/text/CurrencyStringConverter.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/services/LocalCloudServices.h"
#include "engine/services/CommandRunner.h"
#include "engine/services/ConsentRecordSender.h"
#include "engine/services/DesktopNotificationTimers.h"
#include "engine/services/GameServicesPlatform.h"
#include "engine/services/LocalNotificationScheduler.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/PrivacyRegion.h"
#include "engine/services/ProcessLauncher.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/services/SimulatedAppStore.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Settings.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/assets/ResourceLoader.h"
#include "ui/cards/SpriteNameCheck.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#ifdef QV_HAS_DESKTOP
#include "app/FigurePoseHints.h"
#include "engine/desktop/DesktopSession.h"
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

// The setting "privacyRegion" says whether the consent law applies: "eu" or "nonEu" decide;
// "auto" (the default) asks the device, which may not know (the consent step then asks the player).
std::optional<bool> PrivacyLawApplies(const engine::Settings& settings) {
    const std::string region = settings.GetString("privacyRegion", "auto");
    if (region == "eu") return true;
    if (region == "nonEu") return false;
    if (region != "auto") engine::Log::Warning("setting privacyRegion is not one of eu, nonEu, auto; using auto");
    const std::optional<bool> applies = engine::PrivacyRegion::LawApplies(engine::PrivacyRegion::ReadDevice());
    if (!applies) engine::Log::Info("quorvale: the device's time zone and locale name no region");
    return applies;
}

// The pictures the screens' images name by sprite.
std::filesystem::path PictureFolder() { return ShippedContent::AssetsRoot() / "sprites" / "cards"; }

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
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

// The frames of a run, the same in the headless and the window runs. A bounded run steps fixed
// frames as fast as it can, so that it is repeatable, and its clock is the sum of its frames; an
// open run keeps pace with the wall clock. A status line is printed every second of the run.
class RunFrames {
public:
    explicit RunFrames(const AppOptions& options)
        : bounded_(options.frames || options.seconds || options.screenshot),
          dt_(options.fixedDt.value_or(AppOptions::DefaultFixedDt)),
          limit_(options.frames       ? *options.frames
                 : options.seconds    ? static_cast<long>(*options.seconds / dt_ + 0.5)
                 : options.screenshot ? 1
                                      : -1) {}

    bool bounded() const { return bounded_; }
    float dt() const { return dt_; }
    long count() const { return frame_; }
    bool nextIsLast() const { return frame_ + 1 == limit_; }
    double simulated() const { return simulated_; }

    // The game's realtime: the run's own clock when bounded, else the monotonic clock, which
    // keeps counting while the game is suspended.
    engine::Loop::RealtimeSource Realtime(const engine::SystemMonotonicClock& monotonic) const {
        if (bounded_) return [this] { return simulated_; };
        return [&monotonic] { return monotonic.Seconds(); };
    }

    void Begin() { started_ = SteadySeconds(); }
    double WallSeconds() const { return SteadySeconds() - started_; }
    bool More(GameHost& host) const {
        return !quitSignal && !host.loop().quitRequested() && (limit_ < 0 || frame_ < limit_);
    }
    void Run(GameHost& host, float step) {
        simulated_ += step;
        host.RunFrame(step);
        ++frame_;
        if ((bounded_ ? simulated_ : WallSeconds()) >= nextStatus_) {
            PrintStatus(host, frame_);
            nextStatus_ += 1.0;
        }
    }

private:
    bool bounded_;
    float dt_;
    long limit_;
    long frame_ = 0;
    double simulated_ = 0;
    double started_ = 0;
    double nextStatus_ = 1.0;
};

// Without a window the game runs alone; an open run sleeps off what it is ahead of the wall clock.
void RunHeadless(GameHost& host, RunFrames& frames) {
    frames.Begin();
    while (frames.More(host)) {
        frames.Run(host, frames.dt());
        if (frames.bounded()) continue;
        const double ahead = frames.simulated() - frames.WallSeconds();
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
}

using WindowRun = void (*)(GameHost&, RunFrames&, const AppOptions&);

#ifdef QV_HAS_DESKTOP
// The icons price and reward texts show inline; without them those places stay empty.
std::shared_ptr<const engine::desktop::InlineSpriteSheet> LoadInlineIcons() {
    try {
        return std::make_shared<const engine::desktop::InlineSpriteSheet>(
            engine::desktop::InlineSpriteSheet::Load(ShippedContent::AssetsRoot() / "sprites" / "InlineIcons.json"));
    } catch (const std::runtime_error& error) {
        engine::Log::Error(std::string("quorvale: texts show no icons: ") + error.what());
        return nullptr;
    }
}

// In the window the game draws, plays its sound and takes the mouse; an open run takes each
// frame's real length and a screenshot run writes its last frame.
void RunInWindow(GameHost& host, RunFrames& frames, const AppOptions& options) {
    FigurePoseHints poseHints; // outlives the session that draws with it
    engine::desktop::DesktopSession desktop(host.loop(), host.inputFeed());
    engine::UiPainter uiPainter;
    uiPainter.SetInlineSprites(LoadInlineIcons());
    uiPainter.SetSpriteFolder(PictureFolder(), GameContstansHolder_SO::Instance().UiGrayScaleMaterial());
    desktop.SetPoseHints(&poseHints);
    uiPainter.SetRenderTextures(&desktop.renderTextures());
    uiPainter.SetDisabledLook({ScreenStyle::Instance().palette.disabled});
    desktop.SetUiPainter([&host, &uiPainter](ImDrawList& drawList) { uiPainter.Paint(host.scene(), drawList); });
    if (!engine::SdlAudioOutput::OpenFor(host.audio()))
        engine::Log::Warning("quorvale: no sound device; the game runs silent");

    frames.Begin();
    double frameStart = SteadySeconds();
    while (frames.More(host)) {
        if (!desktop.PollEvents()) break;
        if (desktop.dormant()) continue; // in the background the game does not run
        if (options.screenshot && frames.nextIsLast()) desktop.CaptureNextFrame();
        float step = frames.dt();
        if (!frames.bounded()) {
            // A frame lasts what it really took, but at most a tenth of a second, so that a
            // stall or a spell in the background does not leap the game ahead.
            constexpr double kLongestFrame = 0.1;
            const double now = SteadySeconds();
            if (frames.count() > 0) step = static_cast<float>(std::min(now - frameStart, kLongestFrame));
            frameStart = now;
        }
        frames.Run(host, step);
        if (frames.bounded()) continue;
        // Without vsync (a virtual display) frames would spin: hold each to one fixed step.
        const double spare = frames.dt() - (SteadySeconds() - frameStart);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    if (options.screenshot && (!desktop.lastCapture() || !desktop.lastCapture()->WritePng(*options.screenshot)))
        throw std::runtime_error("cannot write the screenshot " + options.screenshot->string());
}
constexpr std::optional<WindowRun> kWindowRun = RunInWindow;
#else
constexpr std::optional<WindowRun> kWindowRun; // built without the window
#endif

// The simulated app store on its catalogue (the setting's file, or the shipped one); none, with an
// error line, when the catalogue cannot be used: the game then sells nothing for real money.
std::unique_ptr<engine::SimulatedAppStore> MakeAppStore(const engine::Settings& settings,
                                                        engine::SqlitePreferenceStore& store, bool windowed) {
    const std::string shipped = (ShippedContent::AssetsRoot() / "appstore" / "Catalogue.json").string();
    const std::filesystem::path file = settings.GetString("appStoreCatalogueFile", shipped);
    try {
        auto options = engine::SimulatedAppStore::OptionsFrom(settings);
        options.confirmInWindow = windowed;
        return std::make_unique<engine::SimulatedAppStore>(engine::AppStoreCatalogue::Load(file), store, options);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("quorvale: no app store: ") + error.what());
        return nullptr;
    }
}

int Run(const AppOptions& options) {
    const engine::Settings settings = engine::Settings::Load(SettingsFile());
    ShippedContent::Use();
    // One game per data folder: a second one would overwrite the first one's saves with its own.
    const engine::FolderLock dataFolder(options.dataDir);
    engine::SqlitePreferenceStore store(options.dataDir / "preferences.db");
    engine::SystemWallClock wallClock;
    engine::SystemMonotonicClock monotonicClock;
    engine::UnbiasedClock unbiasedClock(wallClock, monotonicClock);
    engine::SystemReachability interfaces;
    // A fast headless run checks the network many times a real second; once a second is enough.
    engine::CachedReachability reachability(interfaces, monotonicClock, 1.0);
    engine::LocalRemoteConfigService remoteConfig(settings, &store);
    engine::AnalyticsRecorders analytics(options.dataDir / "analytics");
    engine::LocalCloudServices cloud;

    // The game opens its window unless told to run headless or there is nowhere to show it.
    const bool windowed = kWindowRun && !options.headless && DisplayAvailable();
    if (options.screenshot && !windowed)
        throw std::runtime_error("--screenshot needs the window: a display and no --headless");

    // The outside services the services layer drives, as desktop stand-ins.
    engine::SimulatedAdNetwork ads(engine::SimulatedAdNetwork::OptionsFrom(settings));
    const auto consentRecords = engine::ConsentRecordSender::FromSettings(settings);
    engine::LocalGameServices gameServices(settings.GetBool("gameServicesSignIn"));
    engine::SpawnProcessLauncher launcher;
    engine::UrlOpener urlOpener(launcher);
    engine::LocalNotificationScheduler notifications(options.dataDir);
    ServicesPlatform servicesPlatform;
    servicesPlatform.ads = &ads;
    servicesPlatform.adScreen = &ads;
    servicesPlatform.consentRecords = consentRecords.get();
    servicesPlatform.gameServices = &gameServices;
    servicesPlatform.urlOpener = &urlOpener;
    servicesPlatform.notifications = &notifications;
    // The desktop's own notifications only for a player at the window: a headless run (a test, a
    // tool) must not leave timers on the machine it runs on.
    engine::SpawnCommandRunner commands;
    engine::DesktopNotificationTimers desktopNotifications(
        commands, wallClock, engine::DesktopNotificationTimers::UnitPrefixFor(options.dataDir));
    if (windowed) servicesPlatform.desktopNotifications = &desktopNotifications;
    servicesPlatform.privacyLawApplies = PrivacyLawApplies(settings);
    servicesPlatform.playerCanAnswer = windowed;
    const ServicesPlatform::Installation servicesInstalled(&servicesPlatform);
    const std::unique_ptr<engine::SimulatedAppStore> appStore = MakeAppStore(settings, store, windowed);
    AppStorePlatform appStorePlatform;
    appStorePlatform.store = appStorePlatform.confirmationScreen = appStore.get();
    const AppStorePlatform::Installation appStoreInstalled(&appStorePlatform);

    RunFrames frames(options);
    std::optional<engine::input::InputScript> script;
    if (options.script) script = engine::input::InputScript::Load(*options.script, &CalculatorHelper_SO::ToNumber);
    GameHost host(PlatformServices{&store, &unbiasedClock, &reachability, &remoteConfig, &settings, nullptr, &analytics,
                                   &cloud},
                  frames.Realtime(monotonicClock), std::move(script));
    {
        // A name in the shipped data with no picture would draw as a bare square: said at once.
        engine::ResourceLoader content(ShippedContent::AssetsRoot());
        SpriteNameCheck::LogUnresolved(PictureFolder(), content);
    }
    // The ad network answers at the start of a frame, as the other services do.
    host.loop().OnInput([&ads] { ads.Tick(engine::Time::unscaledDeltaTime()); });
    if (appStore) host.loop().OnInput([&appStore] { appStore->Tick(engine::Time::unscaledDeltaTime()); });
    if (windowed)
        (*kWindowRun)(host, frames, options);
    else
        RunHeadless(host, frames);
    host.Quit();
    if (options.script)
        std::printf("input script %s\n", host.scriptFinished() ? "played to its end" : "stopped before its end");
    std::printf("stopped after %ld frames\n", frames.count());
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
    // A closed terminal (SIGHUP) ends the game as Ctrl-C and SIGTERM do: saved, not killed.
    for (const int quitting : {SIGINT, SIGTERM, SIGHUP}) std::signal(quitting, OnQuitSignal);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("quorvale: ") + e.what());
        return 1;
    }
}
