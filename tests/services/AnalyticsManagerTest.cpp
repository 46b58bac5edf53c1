// The analytics front door and its three back-ends: what a report leaves in each service's file.

#include "services/AnalyticsManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/Scene.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/support/ScopedPlatformServices.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Reads one JSON object from each line of the file. The "time" field is dropped because it changes
// from run to run, which lets the tests compare whole objects with ==. A file that does not exist
// gives an empty list, since the first getline fails, while a line that is not JSON makes parse
// throw and so fails the test.
std::vector<Json> Calls(const std::filesystem::path& file) {
    std::vector<Json> calls;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        Json call = Json::parse(line);
        call.erase("time");
        calls.push_back(std::move(call));
    }
    return calls;
}

// Member order matters here: the recorders write into dir, and services is given the addresses of
// store and recorders, so these come first and are destroyed last. The globals are one shared
// instance that outlives a test, which is why SetUp resets them before each one.
struct AnalyticsManagerTest : ::testing::Test {
    qvtest::TempDir dir;
    engine::MemoryPreferenceStore store;
    engine::AnalyticsRecorders recorders{dir.Path()};
    ScopedPlatformServices services{PlatformServices{&store, nullptr, nullptr, nullptr, nullptr, nullptr, &recorders}};
    engine::Scene scene;
    ReferenceManager& refs = scene.CreateGameObject("Registry").AddComponent<ReferenceManager>();
    AnalyticsManager& analytics = scene.CreateGameObject("Managers").AddComponent<AnalyticsManager>();
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();

    void SetUp() override {
        ShippedContent::Use();
        globals.SetToDefaultValues();
        // Set after the reset so that the reset cannot undo it. With this flag false, product
        // events are dropped, and most tests below need them.
        globals.isServiceDependenciesCheckFinished.SetValue(true);
        recorders.product.SetCollectionEnabled(true);
        refs.SetGlobalVariables(globals);
        analytics.Init(refs);
    }

    // Flush comes before the read, so that calls the recorders still hold are in the file when it
    // is parsed. The two readers below do the same for their files.
    std::vector<Json> Game() { recorders.Flush(); return Calls(dir.Path() / "game_analytics.jsonl"); }
    std::vector<Json> Product() { recorders.Flush(); return Calls(dir.Path() / "product_analytics.jsonl"); }
    std::vector<Json> Attribution() { recorders.Flush(); return Calls(dir.Path() / "attribution.jsonl"); }
    // Keeps the calls named design_event or event, in their order, so that other records such as
    // crash_key do not shift the counts and indexes the tests use. Attribution records are named
    // "track" and would be filtered out, so tests compare that list whole.
    static std::vector<Json> Events(const std::vector<Json>& calls) {
        std::vector<Json> events;
        for (const Json& call : calls)
            if (call["call"] == "design_event" || call["call"] == "event") events.push_back(call);
        return events;
    }
};

TEST_F(AnalyticsManagerTest, MinutesRoundHalfToEvenAndSecondsAreCut) {
    // 89 s is 1.48 minutes and gives 1, and 29 s is 0.48 and gives 0. The halves go to the even
    // neighbour: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. The 150 s case is the one that tells
    // this from rounding halves up, which would give 3.
    const std::pair<float, int> minutes[] = {{89, 1}, {90, 2}, {150, 2}, {29, 0}, {210, 4}};
    for (const auto& [seconds, expected] : minutes) {
        globals.TimeSinceFirstSessionStart = seconds;
        EXPECT_EQ(analytics.MinutesSinceFirstSessionStart(), expected) << seconds;
    }
    // Rounding would give 60 here; cutting gives 59.
    globals.TimeSinceFirstSessionStart = 59.9f;
    EXPECT_EQ(analytics.SecondsSinceFirstSessionStart(), 59.0f);
}

TEST_F(AnalyticsManagerTest, ATutorialStepIsReportedOnceWithItsNamesAndSeconds) {
    globals.TimeSinceFirstSessionStart = 34.7f;
    analytics.LogTutorialStepsStart("Intro", 2);
    analytics.LogTutorialStepsStart("Intro", 2);
    // The marker joins the step name and number without a separator, "Intro" and 2 giving "Intro2"
    // after the prefix, while the reported names below use "Intro_2".
    EXPECT_TRUE(store.HasKey("_s_Intro2"));
    // A debug build skips the once-only guard and reports the step again.
    const std::size_t reports = VDebug::IsDebugModeEnable() ? 2 : 1;
    const auto game = Events(Game());
    ASSERT_EQ(game.size(), reports);
    // The 34.7 s set above arrives as 34.0, cut and not rounded to 35. Both services get the same
    // step name and the same seconds.
    EXPECT_EQ(game[0], Json::parse(R"({"call":"design_event","event":"Tutorial:StepsStart:Intro_2","value":34.0})"));
    const auto product = Events(Product());
    ASSERT_EQ(product.size(), reports);
    EXPECT_EQ(product[0], Json::parse(R"({"call":"event","event":"TutorialStepStart","params":{"StepID":"Intro_2","seconds":34.0}})"));
}

TEST_F(AnalyticsManagerTest, ARewardedAdForOfflineEarningsShownAndWatched) {
    // The flag chooses the stage: false reports the click and true the completed watch. Each call
    // leaves one game event and one product event.
    analytics.LogRewardedAdsClick(RewardedType::DoubleOfflineEarnings, false);
    analytics.LogRewardedAdsClick(RewardedType::DoubleOfflineEarnings, true);
    const auto game = Events(Game());
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["event"], "RewardedAds:DoubleOfflineEarnings:Click:Watch_Click");
    EXPECT_EQ(game[1]["event"], "RewardedAds:DoubleOfflineEarnings:Click:Watch_Complete");
    const auto product = Events(Product());
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0]["event"], "RewardedAd_DoubleOfflineEarnings_Clicked");
    EXPECT_EQ(product[1]["event"], "RewardedAd_DoubleOfflineEarnings_Watched");
    // Each of the two calls sends two tracks: first a token with the ad type in its callback, then
    // a second token without one. The pair is the same for both stages, so this list does not tell
    // a click from a watch. Whole lists are compared, so order and number count too.
    const std::vector<Json> attribution = {
        Json::parse(R"({"call":"track","token":"qvra01","callback":{"type":"DoubleOfflineEarnings"}})"),
        Json::parse(R"({"call":"track","token":"qvdo01"})"),
        Json::parse(R"({"call":"track","token":"qvra01","callback":{"type":"DoubleOfflineEarnings"}})"),
        Json::parse(R"({"call":"track","token":"qvdo01"})"),
    };
    EXPECT_EQ(Attribution(), attribution);
}

TEST_F(AnalyticsManagerTest, NamesTheFrontDoorDerives) {
    // The reward's 500 ends up in the event name, "StoreItems:GoldPack:500". The null reward in
    // the second call is accepted and reported as "StoreItems:NAA".
    GameAnalytics::StoreReward gold{GameAnalytics::StoreReward::Kind::Gold, {}, 0, 500};
    analytics.LogStoreItem(&gold, 3);
    analytics.LogStoreItem(nullptr, -1);
    analytics.LogQualitySettings(1);
    analytics.LogView("Tutorial Popup");
    analytics.LogView("UpperNavigationPanel"); // the scene's spelling of an unreported screen
    analytics.LogView("PlayerLowerNavigation Panel");
    // Becomes "_store_panel": the leading space turns into one underscore, the two inner spaces
    // together into one, and the letters into lower case.
    analytics.LogView(" Store  Panel");
    analytics.LogMapRequirementMet(3, "Court 3 Cash");
    const auto game = Events(Game());
    std::vector<std::string> names;
    for (const Json& call : game) names.push_back(call["event"]);
    // Four names for eight calls: the four views leave no design event. "Court 3 Cash" loses its
    // spaces in the event name, though not in the stored marker checked next.
    EXPECT_EQ(names, (std::vector<std::string>{"StoreItems:GoldPack:500", "StoreItems:NAA", "settings:graphics:balanced",
                                              "CourtRequirements:Court_3:Court3Cash"}));
    EXPECT_TRUE(store.HasKey("3Court 3 Cash")) << "the marker keeps the spaces";
    // Every view key found must be the store panel's, which proves that the three screens logged
    // before it set none. The flag keeps the loop from passing when no view key was written at
    // all.
    bool viewSeen = false;
    for (const Json& call : Product())
        if (call["call"] == "crash_key" && call["key"] == "view") {
            EXPECT_EQ(call["value"], "_store_panel");
            viewSeen = true;
        }
    EXPECT_TRUE(viewSeen);
}

TEST_F(AnalyticsManagerTest, BeforeTheDependencyCheckProductEventsAreDroppedButCrashKeysSet) {
    globals.isServiceDependenciesCheckFinished.SetValue(false);
    analytics.LogButtonClick(ButtonClickType::UpgradeAllStats);
    analytics.LogFirstLaunch();
    const auto product = Product();
    EXPECT_TRUE(Events(product).empty());
    ASSERT_FALSE(product.empty());
    // The button's crash key is the last product record although LogFirstLaunch ran after it, so
    // the first launch added nothing to this file.
    EXPECT_EQ(product.back(), Json::parse(R"({"call":"crash_key","key":"button","value":"UpgradeAllStats"})"));
    const auto game = Events(Game());
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["event"], "PlayerStats:Upgrade_Click");
    EXPECT_EQ(game[1]["event"], "FirstLaunch");
    EXPECT_EQ(Attribution(), std::vector<Json>{Json::parse(R"({"call":"track","token":"qvfl01"})")})
        << "UpgradeAllStats has no attribution token";
}

TEST_F(AnalyticsManagerTest, TheTotalCashListenerKeepsTheDecimalStep) {
    auto& record = AnalyticsListenerVariables_SO::Instance().TotalCashAnalytics();
    // The step is the number of digits before the decimal point: 999 gives 3 and 1000 gives 4.
    // Totals below 1, zero included, give 1.
    const std::pair<double, int> steps[] = {{0, 1}, {0.5, 1}, {999, 3}, {1000, 4}};
    for (const auto& [total, step] : steps) {
        // The record is shared, so the total is cleared to keep the rounds from adding up. The
        // step starts at 7, which no case expects, so a listener that wrote nothing would fail.
        record.totalCash = 0;
        record.step = 7;
        EventManager::CashEarned(total);
        EXPECT_EQ(record.step, step) << total;
    }
}

} // namespace
