// The simulated ads network: when it answers, and how its fill and fail settings change the answers.

#include "engine/services/SimulatedAdNetwork.h"

#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AdFormat;
using engine::AdFailMode;
using engine::SimulatedAdNetwork;

// Writes each call as one short line: "ready 0", "shown 0", "completed 0", ...
struct RecordingListener : engine::AdsMediationListener {
    std::vector<std::string> calls;
    // The format is written as its enum number, and the expected lines rely on that: Rewarded
    // prints as 0 and Interstitial as 1, so "ready 1" is an interstitial. Reordering the enum
    // would change every expected text below.
    void Add(const char* what, AdFormat f) { calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(f))); }
    void OnInitialized(bool success, std::string_view) override { calls.push_back(success ? "initialized" : "init failed"); }
    void OnReady(AdFormat f, std::string_view, double) override { Add("ready", f); }
    void OnLoadFailed(AdFormat f, std::string_view) override { Add("load failed", f); }
    void OnShown(AdFormat f) override { Add("shown", f); }
    void OnCompleted(AdFormat f) override { Add("completed", f); }
    void OnDismissed(AdFormat f) override { Add("dismissed", f); }
    void OnShowFailed(AdFormat f, std::string_view) override { Add("show failed", f); }
    void OnImpression(AdFormat f, const engine::AdImpressionData&) override { Add("impression", f); }
};

// A network that has already answered its start and may request ads, with an empty record. Tests
// that use it see only the calls their own steps cause.
struct Started {
    SimulatedAdNetwork network;
    RecordingListener listener;
    explicit Started(SimulatedAdNetwork::Options options) : network(options) {
        network.Initialize({"1", "0"}, listener);
        network.SetCanRequestAds(true);
        // The start is answered inside Tick, so this step delivers "initialized" and the clear
        // after it drops that line. A step of 0 seconds is enough, because the answer waits for a
        // frame and not for time to pass.
        network.Tick(0);
        listener.calls.clear();
    }
    // Loads a rewarded ad and starts showing it.
    void ShowRewarded() {
        // Load is answered in Tick, so the Tick has to stand between Load and Show; without it no
        // ad would be ready to show. The final clear drops the ready, shown and impression lines,
        // leaving the record empty while the ad is on screen.
        network.Load(AdFormat::Rewarded);
        network.Tick(0);
        network.Show(AdFormat::Rewarded, "Dunk");
        listener.calls.clear();
    }
};

// The fill rate keeps its default, under which the tests here expect every load to fill unless the
// fail mode stops it.
SimulatedAdNetwork::Options WithSeconds(float seconds, AdFailMode mode = AdFailMode::None) {
    SimulatedAdNetwork::Options options;
    options.adSeconds = seconds;
    options.failMode = mode;
    return options;
}

using Calls = std::vector<std::string>;

// A rate that is no number or lies outside 0 to 1 becomes the default 1 and is not clamped to the
// nearer end: "-0.1" gives 1, not 0. An unknown mode such as "crash" becomes None, and a bad value
// in one setting does not disturb the other.
TEST(SimulatedAdNetworkTest, SettingsChooseFillAndFailModeAndBadValuesFallBack) {
    struct Case { const char* fill; const char* mode; double expectedFill; AdFailMode expectedMode; };
    const Case cases[] = {
        {"0.25", "earlyClose", 0.25, AdFailMode::EarlyClose},
        {"0", "load", 0, AdFailMode::Load},
        {"1", "show", 1, AdFailMode::Show},
        {"1.5", "crash", 1, AdFailMode::None},
        {"half", "NONE", 1, AdFailMode::None},
        {"-0.1", "none", 1, AdFailMode::None},
    };
    for (const Case& c : cases) {
        // Both values are handed over as text, so the rate has to be parsed from its string form.
        const auto options = SimulatedAdNetwork::OptionsFrom(
            engine::Settings::FromValues({{"adsFillRate", std::string(c.fill)}, {"adsFailMode", std::string(c.mode)}}));
        EXPECT_EQ(options.fillRate, c.expectedFill) << c.fill;
        EXPECT_EQ(options.failMode, c.expectedMode) << c.mode;
    }
    // With no settings at all the rate is the same 1 that bad values fall back to.
    EXPECT_EQ(SimulatedAdNetwork::OptionsFrom(engine::Settings()).fillRate, 1);
}

TEST(SimulatedAdNetworkTest, StartAndLoadsAnswerOnTheNextFrameOnly) {
    SimulatedAdNetwork network{{}};
    RecordingListener listener;
    network.Initialize({"1", "1"}, listener);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(network.UserConsent());
    EXPECT_TRUE(network.SubjectToPrivacyLaw());
    // This load is queued behind the start, so one Tick answers both, in the order asked: first
    // "initialized", then the failure, because permission to request ads was not given.
    network.Load(AdFormat::Rewarded); // before ads may be requested
    network.Tick(0);
    EXPECT_EQ(listener.calls, (Calls{"initialized", "load failed 0"}));

    listener.calls.clear();
    network.SetCanRequestAds(true);
    network.Load(AdFormat::Interstitial);
    // The record is still empty after Load, which shows that the answer never comes from inside
    // the call; a caller can finish its own step before its listener is called.
    EXPECT_TRUE(listener.calls.empty());
    network.Tick(0);
    EXPECT_EQ(listener.calls, (Calls{"ready 1"}));
    EXPECT_TRUE(network.IsReady(AdFormat::Interstitial));
}

TEST(SimulatedAdNetworkTest, FillRateAndLoadFailureDecideLoads) {
    SimulatedAdNetwork::Options never;
    // A fill rate of 0 and the Load fail mode are two separate ways to refuse a load, and the
    // listener sees the same "load failed" from both.
    never.fillRate = 0;
    Started noFill(never);
    Started failing(WithSeconds(5, AdFailMode::Load));
    for (Started* s : {&noFill, &failing}) {
        for (int i = 0; i < 5; ++i) {
            s->network.Load(AdFormat::Rewarded);
            s->network.Tick(0);
        }
        // Round brackets pick the vector constructor that takes a count and a value, so this is
        // five copies of the line, one for each load.
        EXPECT_EQ(s->listener.calls, Calls(5, "load failed 0"));
        EXPECT_FALSE(s->network.IsReady(AdFormat::Rewarded));
    }

    // At a rate of one half, some loads must fill and some must not. The bounds are as wide as
    // they can be, so the test does not depend on a particular random sequence; with independent
    // draws, 200 equal results in a row are practically impossible.
    SimulatedAdNetwork::Options half;
    half.fillRate = 0.5;
    Started some(half);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        some.network.Load(AdFormat::Rewarded);
        some.network.Tick(0);
        if (!some.network.IsReady(AdFormat::Rewarded)) continue;
        ++filled;
        // Showing and closing uses up the ad, so the next IsReady tells how the next load went and
        // does not count the same ad again.
        some.network.Show(AdFormat::Rewarded, {});
        some.network.Close();
    }
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 200);
}

TEST(SimulatedAdNetworkTest, ARewardedAdCompletesAtItsEndAndDismissesOnClose) {
    Started s(WithSeconds(5));
    s.network.Load(AdFormat::Rewarded);
    s.network.Tick(0);
    s.network.Show(AdFormat::Rewarded, "Dunk");
    EXPECT_EQ(s.listener.calls, (Calls{"ready 0", "shown 0", "impression 0"}));
    EXPECT_EQ(s.network.ShowingPlacement(), "Dunk");
    s.listener.calls.clear();

    // 4.9 of 5 seconds gives a progress of 0.98 and no call yet. The next 0.2 passes the end at
    // 5.1 and completes the ad; the further second must not complete it again. The ad stays up
    // after completion until Close dismisses it.
    s.network.Tick(4.9f);
    EXPECT_TRUE(s.listener.calls.empty());
    EXPECT_NEAR(s.network.Progress(), 0.98f, 1e-4);
    s.network.Tick(0.2f);
    s.network.Tick(1.0f);
    EXPECT_EQ(s.listener.calls, (Calls{"completed 0"}));
    s.network.Close();
    // A second Close finds nothing showing and must add no second "dismissed" line.
    s.network.Close();
    EXPECT_EQ(s.listener.calls, (Calls{"completed 0", "dismissed 0"}));
    EXPECT_FALSE(s.network.Showing());
}

TEST(SimulatedAdNetworkTest, ClosingEarlyOrTheEarlyCloseModeDismissesWithoutCompletion) {
    Started byPlayer(WithSeconds(5));
    byPlayer.ShowRewarded();
    // The player leaves after 2 of 5 seconds, so the listener hears only of the dismissal; without
    // "completed" no reward is due.
    byPlayer.network.Tick(2);
    byPlayer.network.Close();
    EXPECT_EQ(byPlayer.listener.calls, (Calls{"dismissed 0"}));

    Started bySetting(WithSeconds(5, AdFailMode::EarlyClose));
    bySetting.ShowRewarded();
    // In the early close mode the ad is still up at 2.4 seconds and has closed itself by 2.6, well
    // before its end at 5.
    bySetting.network.Tick(2.4f);
    EXPECT_TRUE(bySetting.network.Showing());
    bySetting.network.Tick(0.2f);
    // Five more seconds run beyond the point where the ad would have ended, to show that neither a
    // late completion nor a second dismissal follows.
    for (int i = 0; i < 5; ++i) bySetting.network.Tick(1);
    EXPECT_EQ(bySetting.listener.calls, (Calls{"dismissed 0"}));
}

TEST(SimulatedAdNetworkTest, ShowFailsWithoutALoadedAdUnderAnotherAdAndInShowMode) {
    Started s(WithSeconds(5));
    s.network.Show(AdFormat::Interstitial, {});
    s.ShowRewarded();
    s.network.Load(AdFormat::Interstitial);
    s.network.Tick(0);
    s.network.Show(AdFormat::Interstitial, {});
    // The record starts from the clear in ShowRewarded. An interstitial may load while the
    // rewarded ad is on screen, but it cannot be shown over it, and the refused show leaves the
    // rewarded ad in place.
    EXPECT_EQ(s.listener.calls, (Calls{"ready 1", "show failed 1"}));
    EXPECT_EQ(s.network.ShowingFormat(), AdFormat::Rewarded);

    // The Show fail mode lets the load succeed, so the ad reports ready and fails only when it is
    // shown.
    Started failing(WithSeconds(5, AdFailMode::Show));
    failing.network.Load(AdFormat::Rewarded);
    failing.network.Tick(0);
    failing.network.Show(AdFormat::Rewarded, "Dunk");
    EXPECT_EQ(failing.listener.calls, (Calls{"ready 0", "show failed 0"}));
    EXPECT_FALSE(failing.network.Showing());
}

} // namespace

// A restarted game's ads manager replaces the one that went: the network answers the new listener
// only, starts over for it and answers its loads, even of ads the first one had loaded.
TEST(SimulatedAdNetworkTest, AfterADisconnectTheNextListenerStartsOverAndIsAnswered) {
    // The first listener goes away in the fullest state: an interstitial is loaded and a rewarded
    // ad is on screen. Both must be gone afterwards, or the next listener would meet ads it never
    // asked for.
    Started first(WithSeconds(5));
    first.network.Load(AdFormat::Interstitial);
    first.network.Tick(0);
    ASSERT_TRUE(first.network.IsReady(AdFormat::Interstitial));
    first.ShowRewarded();
    first.network.Disconnect(first.listener);
    // Cleared after Disconnect, so the last check catches any call that still reaches the old
    // listener.
    first.listener.calls.clear();

    RecordingListener next;
    // The network must accept a frame while it has no listener.
    first.network.Tick(1);
    EXPECT_FALSE(first.network.Showing());
    EXPECT_FALSE(first.network.IsReady(AdFormat::Interstitial));
    first.network.Initialize({"1", "0"}, next);
    first.network.SetCanRequestAds(true);
    first.network.Load(AdFormat::Interstitial);
    first.network.Tick(0);
    EXPECT_EQ(next.calls, (Calls{"initialized", "ready 1"}));
    EXPECT_TRUE(first.listener.calls.empty());
}
