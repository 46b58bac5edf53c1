// The ads manager over the simulated network: free grants, payment on close, cooldowns, back-off,
// the pause under an ad and the banner.

#include "services/AdsManager.h"

#include "services/ServicesPlatform.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::AdFormat;
using engine::AdFailMode;

// Counts the loads asked of the simulated network beneath it.
struct CountingNetwork : engine::AdsMediationService {
    engine::SimulatedAdNetwork& inner;
    // Indexed by the numeric value of AdFormat, so it needs a place for each format that is
    // loaded.
    std::array<int, 3> loads{};
    explicit CountingNetwork(engine::SimulatedAdNetwork& network) : inner(network) {}
    bool IsInitialized() const override { return inner.IsInitialized(); }
    void Initialize(const engine::AdsMediationConfig& c, engine::AdsMediationListener& l) override { inner.Initialize(c, l); }
    void Disconnect(engine::AdsMediationListener& l) override { inner.Disconnect(l); }
    void SetCanRequestAds(bool can) override { inner.SetCanRequestAds(can); }
    void Load(AdFormat f) override { ++loads[static_cast<int>(f)]; inner.Load(f); }
    bool IsReady(AdFormat f) const override { return inner.IsReady(f); }
    void Show(AdFormat f, std::string_view placement) override { inner.Show(f, placement); }
    void HideBanner() override { inner.HideBanner(); }
};

// By default every load is filled and nothing fails. An ad lasts 5 seconds, which the frame
// lengths in the tests rely on.
engine::SimulatedAdNetwork::Options Network(double fillRate = 1, AdFailMode mode = AdFailMode::None) {
    engine::SimulatedAdNetwork::Options options;
    options.fillRate = fillRate;
    options.failMode = mode;
    options.adSeconds = 5;
    return options;
}

struct AdsManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    engine::AudioEngine audio;
    // Takes the addresses of the store, clock and audio engine, which are declared above it and so
    // outlive it.
    ScopedPlatformServices services{PlatformServices{&store, &unbiasedClock, nullptr, nullptr, nullptr, &audio}};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    std::unique_ptr<engine::SimulatedAdNetwork> network;
    std::unique_ptr<CountingNetwork> counting;
    ServicesPlatform platform;
    // Installs the platform object before it has its network; Start sets platform.ads on that same
    // object before it calls Init.
    ServicesPlatform::Installation installed{&platform};
    engine::Scene scene; // after the network: the manager goes before the network it listens to
    AdsManager* ads = nullptr;
    int watched = 0;
    int notWatched = 0;

    // The rules of a player's game: a developer build in debug mode skips interstitials and the banner.
    bool debugMode = VDebug::IsDebugModeEnable();

    void SetUp() override {
        ShippedContent::Use();
        globals.SetToDefaultValues();
        engine::Time::SetTimeScale(1);
        VDebug::SetDebugModeEnable(false);
    }
    // The time scale and the debug mode are global, so they are put back for the tests that
    // follow. debugMode was read when the fixture was built, before SetUp switched the mode off.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        VDebug::SetDebugModeEnable(debugMode);
    }

    // Starts the manager over a network; freeGrantsUsed spends the player's free rewards first.
    void Start(engine::SimulatedAdNetwork::Options options = Network(), bool freeGrantsUsed = true) {
        // A test may call Start more than once. The old manager has to go before the network it
        // listens to is replaced on the next line.
        if (ads) scene.DestroyImmediate(ads->gameObject());
        network = std::make_unique<engine::SimulatedAdNetwork>(options);
        counting = std::make_unique<CountingNetwork>(*network);
        ads = &scene.CreateGameObject("Managers").AddComponent<AdsManager>();
        platform.ads = counting.get();
        // A count of 1000 stands for a player whose free rewards are used up, so that the next
        // press needs an ad.
        if (freeGrantsUsed) globals.FreeRewardedCount().SetValue(1000);
        // Raised once the component exists but before Init. A test below checks that the consent
        // reached the network.
        EventManager::GDPRCheckFinished(true, true);
        ads->Init(globals);
        Frame(0); // started
        Frame(0); // first loads answered
    }
    // The network moves first, so its answers are there when the manager ticks in the same frame.
    // The manual clock is not moved here; tests of the cooldown advance it themselves.
    void Frame(float seconds) {
        network->Tick(seconds);
        ads->Tick(seconds);
    }
    // Goes through the event, as a button in the game would, and counts the two outcomes apart so
    // a test can tell "not watched" from "no answer".
    void PressRewarded() {
        EventManager::ShowRewardedVideo([this] { ++watched; }, RewardedType::Dunk, [this] { ++notWatched; });
    }
    // Six seconds in one-second frames, past the end of a 5 second ad. It does not close the ad.
    void WatchToTheEnd() {
        for (int i = 0; i < 6; ++i) Frame(1);
    }
};

TEST_F(AdsManagerTest, TheFirstRewardsOfAPlayerAreGrantedWithoutAnAd) {
    Start(Network(), false);
    const int limit = ads->FreeRewardedLimit();
    ASSERT_GT(limit, 0);
    // Each free press pays at once, with no frame in between. The press after the last free one
    // opens an ad, and the count stays at the limit because that ad is not closed.
    for (int i = 0; i < limit; ++i) PressRewarded();
    EXPECT_EQ(watched, limit);
    EXPECT_EQ(globals.FreeRewardedCount().Value(), limit);
    EXPECT_FALSE(network->Showing());

    PressRewarded();
    EXPECT_TRUE(network->Showing());
    EXPECT_EQ(network->ShowingPlacement(), "Dunk");
    EXPECT_EQ(watched, limit);
}

TEST_F(AdsManagerTest, AWatchedAdPaysOnceOnCloseAndTheGameIsPausedAndMutedUnderIt) {
    Start();
    EXPECT_TRUE(network->UserConsent());
    PressRewarded();
    ASSERT_TRUE(network->Showing());
    EXPECT_TRUE(ads->IsAdRunning().Value());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(audio.mixer().muted());

    // Sets the scale and the mute against the manager while the ad is open. The frames that follow
    // must bring both back, so pausing once when the ad opens would not be enough.
    engine::Time::SetTimeScale(1); // something else tries to resume the game
    audio.mixer().SetMuted(false);
    WatchToTheEnd();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(audio.mixer().muted());
    EXPECT_EQ(watched, 0) << "completion alone does not pay";

    network->Close();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(notWatched, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(audio.mixer().muted());
    EXPECT_FALSE(ads->IsAdRunning().Value());
    // One more frame after the close shows that the reward is not paid a second time.
    Frame(1);
    EXPECT_EQ(watched, 1);
}

TEST_F(AdsManagerTest, AnAdClosedEarlyPaysNothing) {
    // The first round closes the ad after 2 of its 5 seconds. In the second the test never calls
    // Close and leaves the ending to the EarlyClose mode.
    for (const bool byPlayer : {true, false}) {
        watched = notWatched = 0;
        Start(Network(1, byPlayer ? AdFailMode::None : AdFailMode::EarlyClose));
        PressRewarded();
        Frame(2);
        if (byPlayer) network->Close();
        WatchToTheEnd();
        EXPECT_EQ(watched, 0) << byPlayer;
        EXPECT_EQ(notWatched, 1) << byPlayer;
        EXPECT_EQ(engine::Time::timeScale(), 1) << byPlayer;
    }
}

TEST_F(AdsManagerTest, TwoPressesInOneFrameShowOneAdAndPayOnce) {
    Start();
    int second = 0;
    PressRewarded();
    // Both callbacks raise the same counter, so a zero at the end means that the second request
    // was dropped without any answer, not that it was refused through its callback.
    EventManager::ShowRewardedVideo([&] { ++second; }, RewardedType::Money_Booster, [&] { ++second; });
    WatchToTheEnd();
    network->Close();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(network->Showing());

    Frame(0); // the next ad loads
    PressRewarded(); // and the next request is served again
    EXPECT_TRUE(network->Showing());
}

TEST_F(AdsManagerTest, NoFillOrAFailedShowCallsNeitherCallbackAndLeavesTheGameRunning) {
    // The first case has no ad to show; in the second an ad loads but fails when shown. Both must
    // clear the pending request, or later presses could be blocked.
    for (const auto& options : {Network(0), Network(1, AdFailMode::Show)}) {
        watched = notWatched = 0;
        Start(options);
        PressRewarded();
        Frame(1);
        EXPECT_FALSE(network->Showing());
        EXPECT_EQ(watched + notWatched, 0);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(ads->IsRewardedRequestPending());
        EXPECT_FALSE(ads->IsAdRunning().Value());
    }
}

TEST_F(AdsManagerTest, TheNoAdsPurchaseGrantsEveryRewardAndSkipsInterstitials) {
    // Set before Start, so the manager knows of the purchase from its first load on and the
    // rewarded load count can stay at zero.
    globals.IsNoAdsBought().SetValue(true);
    Start();
    PressRewarded();
    PressRewarded();
    EXPECT_EQ(watched, 2);
    // Moves the clock far ahead so that a recent reward's cooldown is not what holds the
    // interstitial back.
    clock.AdvanceSeconds(1000);
    EventManager::ShowInterstitialVideo(InterstitialType::PackOpen, true);
    EXPECT_FALSE(network->Showing());
    EXPECT_EQ(counting->loads[static_cast<int>(AdFormat::Rewarded)], 0);
}

TEST_F(AdsManagerTest, InterstitialsWaitTheCooldownAfterAnyRewardAndEachOther) {
    Start(Network(), false);
    const float cooldown = ads->InterstitialCooldown();
    // The first check comes 10 seconds after the grant and only means something if the cooldown is
    // longer than that.
    ASSERT_GT(cooldown, 10);
    PressRewarded(); // a free grant starts the cooldown too
    ASSERT_EQ(watched, 1);
    clock.AdvanceSeconds(10);
    EventManager::ShowInterstitialVideo(InterstitialType::StarUp, true);
    EXPECT_FALSE(network->Showing());

    // Brings the time since the grant to the cooldown plus one second. With a cooldown of 30, the
    // two requests come at 10 and 31 seconds. Only the clock moves, with no frame run, so the wait
    // is measured by the clock and not by ticks.
    clock.AdvanceSeconds(cooldown - 10 + 1);
    EventManager::ShowInterstitialVideo(InterstitialType::StarUp, true);
    ASSERT_TRUE(network->Showing());
    EXPECT_EQ(network->ShowingPlacement(), "StarUp");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    network->Close();
    EXPECT_EQ(engine::Time::timeScale(), 1);

    Frame(0); // the next interstitial loads
    // The wait starts afresh from the interstitial just shown: one second short of the cooldown is
    // refused, and two seconds later, one past it, is accepted.
    clock.AdvanceSeconds(cooldown - 1);
    EventManager::ShowInterstitialVideo(InterstitialType::Undefined, true);
    EXPECT_FALSE(network->Showing());
    clock.AdvanceSeconds(2);
    EventManager::ShowInterstitialVideo(InterstitialType::Undefined, true);
    EXPECT_TRUE(network->Showing());
    // The Undefined type is passed to the network as an empty placement name.
    EXPECT_EQ(network->ShowingPlacement(), "");
}

TEST_F(AdsManagerTest, AfterThreeLoadsOfAFormatTheNextWaitsSixtySecondsOfUnscaledTime) {
    Start(Network(0));
    const int rewarded = static_cast<int>(AdFormat::Rewarded);
    // With a fill rate of 0 each load fails. Start already ran two frames, and five more still
    // leave the count at 3, so the limit holds and not a lack of frames.
    for (int i = 0; i < 5; ++i) Frame(0);
    EXPECT_EQ(counting->loads[rewarded], 3);
    engine::Time::SetTimeScale(0.25f); // the back-off counts unscaled time
    // Two frames of 30 make exactly 60 seconds, which is not yet enough; the next half second
    // brings the fourth load. Scaled by 0.25, the 60.5 seconds would count as about 15, and the
    // load would not come.
    Frame(30);
    Frame(30);
    EXPECT_EQ(counting->loads[rewarded], 3);
    Frame(0.5f);
    EXPECT_EQ(counting->loads[rewarded], 4);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f) << "a background load failure leaves the time scale alone";
}

TEST_F(AdsManagerTest, ABannerAskedForBeforeItLoadedShowsWhenReadyUnlessHiddenFirst) {
    Start();
    // The request is remembered while no banner is loaded, and the next frame shows it without a
    // second call.
    EventManager::ShowBanner();
    EXPECT_FALSE(network->BannerVisible());
    Frame(0);
    EXPECT_TRUE(network->BannerVisible());
    EventManager::HideBanner();
    EXPECT_FALSE(network->BannerVisible());

    // A fresh manager and network, so the banner loaded above cannot answer. Hiding must cancel
    // the remembered request, or the frame below would show the banner.
    Start();
    EventManager::ShowBanner();
    EventManager::HideBanner();
    Frame(0);
    EXPECT_FALSE(network->BannerVisible());
}

} // namespace
