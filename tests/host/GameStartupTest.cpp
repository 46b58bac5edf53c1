#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "core/events/HubArguments.h"

#include "core/data/AllSlots_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/save/SaveManager.h"
#include "economy/perks/MapPassiveAbilityController.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Trace = std::vector<std::string_view>;

struct TraceRecorder : engine::CallTrace {
    Installation recording{this};
    bool Saw(std::string_view name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }
};

// The start-up sequence in the order the game must bring its managers up.
const Trace kStartUpOrder = {
    "TimersManager::InitAwake",
    "QueueManager::Init",
    "UIManager::InitBeforeServices",
    "GlobalVariablesHolder_SO::SetToDefaultValues",
    "AnalyticsListenerVariables_SO::SetToDefaultValues",
    "ServicesBootstrapManager::Init", // after the reset; its answer comes at the start of the next frame
    "RemoteConfigManager::Init",
    "AllBoosterCards_SO::SetToDefaultValues",
    "AllPlayerCards_SO::SetToDefaultValues",
    "PlayerRequiredCardCountManager::Init",
    "PackManager::Init",
    "AttributionService::StartService",
    "InternetControlManager::CheckInternetConnection",
    "InAppManager::Init",
    "AnalyticsManager::Init",
    "PlayerUpgradeCalculationManager::Init",
    "EconomyVariables_SO::InitWhenRemoteConfigIsDone",
    "AllMapsManager::InitWhenRemoteConfigIsDone",
    "SaveManager::Init",
    "OnlineTime::Init",
    "ScrollingBackgroundSetter::Init",
    "AttentionNotificationManager::Init",
    "LevelManager::Init",
    "PlayerUpgradeManager::Init",
    "PlayerLevelCalculatorManager::Init",
    "StoreManager::InitAwake",
    "CameraOptimization::InitAwake",
    "AssetRoutineRunner::Init",
    "GameServicesManager::Init",
    "InAppReviewManager::Init",
    "GameRestartController::GameRestartController",
    "TapManager::InitAwake",
    "HoldManager::InitAwake",
    "PinchManager::InitAwake",
    "RenderTextureManager::Init",
    "RenderObjectSceneManager::Init",
    "AllMapsManager::Init",
    "SlotsManager::Init",
    "MapUpgradeManager::Init",
    "MapUpgradePriceCalculationManager::Init",
    "MapUpgradeLevelCalculationManager::Init",
    "MapUpgradeValueCalculationManager::Init",
    "PlayersManager::Init",
    "Booster3DManager::Init",
    "BoosterCardsManager::Init",
    "GameplayManager::Init",
    "UIManager::Init",
    "BoosterManager::Init",
    "DunkManager::Init",
    "FreeStyleManager::Init",
    "MoneyTextManager::Init",
    "MapVisualManager::Init",
    "UnbiasedTimerManager::Init",
    "PackOpener::Init",
    "QuestManager::Init",
    "CardResourceManager::Init",
    "LiveOpsPackManager::Init",
    "TimeLimitedPackManager::Init",
    "CameraManager::Init",
    "TimeManager::Init",
    "SafeAreaChangeDetection::SafeAreaChangeDetection",
    "FirstSessionManager::InitAwake",
    "SpecialTimeLimitedPlayerOfferManager::InitAwake",
    "NoAdsOfferManager::Init",
    "PlayerRequirementGoldOfferManager::Init",
    "MusicManager::InitStart",
    "UIManager::InitStartBeforeServices",
    "FirstSessionManager::InitStartAfterServicesInit",
    "UIManager::InitStartAfterServices",
    "TutorialManager::Init",
    "GDPRConsentManager::Init",
    "ObjectiveManager::referenceManager",
    "QuestManager::InitStart",
    "BoosterManager::InitStart",
    "LiveOpsPackManager::GetLiveOpsPacksFromRemote",
    "TimeLimitedPackManager::InitAfterRemoteConnected",
    "TapManager::InitStart",
    "RequirementsManager::Init",
    "SpecialTimeLimitedPlayerOfferManager::InitStart",
    "MobileNotifications_BASE::Init",
    "MobileNotifications_BASE::PrepareAllNotifications",
    "GameManager::GameManagerInitializationFinished",
};

const Trace kTickOrder = {
    "PlayersManager::Tick",
    "BallsManager::Tick",
    "TimersManager::Tick",
    "MapUpgradePriceCalculationManager::CheckUpgradeNotification",
    "UIManager::Tick",
    "BoosterManager::Tick",
    "UnbiasedTimerManager::Tick",
    "QueueManager::Tick",
    "TimeManager::Tick",
    "AnalyticsManager::Tick",
    "ObjectiveManager::Tick",
    "SafeAreaChangeDetection::Tick",
};

struct GameStartupTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
};

TEST_F(GameStartupTest, ManagersComeUpInTheirFixedOrderAndTheMainLoopTicksInOrder) {
    TraceRecorder trace;
    int finished = 0;
    EventManager::OnGameManagerInitializationFinished.Subscribe(&finished, [&] { ++finished; });
    game.StartUp();
    EventManager::OnGameManagerInitializationFinished.Unsubscribe(&finished);
    EXPECT_EQ(trace.calls, kStartUpOrder);
    EXPECT_EQ(finished, 1);

    game.Frame(); // the first court scene comes up, so that its balls tick too
    trace.calls.clear();
    game.Frame();
    EXPECT_EQ(trace.calls, kTickOrder);
}

TEST_F(GameStartupTest, StartUpGoesOnInTheFrameRemoteConfigurationFinishes) {
    game.remoteConfig.SetFetchDelayFrames(5);
    game.Create();
    int frames = 0;
    while (!GlobalVariablesHolder_SO::Instance().IsRemoteConfigInitializationFinished()) {
        EXPECT_FALSE(game.manager().isGameInitialized);
        game.Frame();
        ASSERT_LT(++frames, 100);
    }
    EXPECT_GE(frames, 6) << "the dependency check, then a fetch that takes five frames";
    EXPECT_TRUE(game.manager().isGameInitialized) << "the flag is seen and Initialize runs at the end of that frame";
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().IsRemoteConfigInitSuccessfully());
}

TEST_F(GameStartupTest, RemoteConfigurationThatNeverFinishesCostsAtMostThirtySeconds) {
    game.remoteConfig.NeverFinish(true);
    game.Create();
    engine::Time::SetTimeScale(0); // a frozen game still starts: the wait counts real time
    const int frames = game.StartUp();
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(game.manager().isGameInitialized);
    EXPECT_NEAR(frames * HeadlessGame::kFrame, 30.0, 0.1);
    EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().IsRemoteConfigInitializationFinished());
}

TEST_F(GameStartupTest, APassedDependencyCheckStillReadsTrueOnceStartUpHasFinished) {
    game.StartUp();
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    EXPECT_TRUE(globals.IsServiceDependenciesCheckFinished()) << "the start routine's reset must come before the answer";
    EXPECT_TRUE(globals.IsRemoteConfigInitializationFinished());
    EXPECT_TRUE(globals.IsRemoteConfigInitSuccessfully());
}

TEST_F(GameStartupTest, AFailedDependencyCheckLeavesStartUpOnTheTimeOutWithTheAuthoredDefaults) {
    game.remoteConfig.FailDependencyCheck("missing");
    const int frames = game.StartUp();
    EXPECT_NEAR(frames * HeadlessGame::kFrame, 30.0, 0.1);
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    EXPECT_FALSE(globals.IsServiceDependenciesCheckFinished());
    EXPECT_FALSE(globals.IsRemoteConfigInitSuccessfully());
    // Every value the game reads through the service is the one authored, not 0, false or "".
    const RemoteConfigValuesHolder_SO& holder = *globals.RemoteConfigValuesHolder();
    ASSERT_EQ(holder.Service(), &game.remoteConfig);
    ASSERT_FALSE(holder.RemoteConfigValues().empty());
    for (const auto& value : holder.RemoteConfigValues()) {
        EXPECT_EQ(value->Value(&game.remoteConfig), value->ParseDefault()) << value->RemoteConfigName();
    }
    EXPECT_GT(holder.IntValueWithRemoteConfigName("Free_Rewarded_Limit"), 0) << "free rewards are granted";
    EXPECT_GT(holder.FloatValueWithRemoteConfigName("Interstitial_Cooldown"), 0) << "interstitials keep apart";
}

TEST_F(GameStartupTest, NothingTicksPausesOrSavesBeforeStartUpHasFinished) {
    game.remoteConfig.NeverFinish(true);
    game.Create();
    TraceRecorder trace;
    for (int i = 0; i < 10; ++i) game.Frame();
    game.Away(120);
    game.host->Quit();
    EXPECT_FALSE(game.manager().isGameInitialized);
    EXPECT_FALSE(trace.Saw("PlayersManager::Tick"));
    EXPECT_FALSE(trace.Saw("SaveManager::SaveData"));
    EXPECT_FALSE(store.HasKey("globalData"));
}

struct PauseResumeTest : GameStartupTest {
    std::vector<double> afkReports;
    void SetUp() override {
        EventManager::OnCheckBoostersForAFKTime.Subscribe(this, [this](double afk) { afkReports.push_back(afk); });
        game.StartUp();
    }
    void TearDown() override { EventManager::OnCheckBoostersForAFKTime.Unsubscribe(this); }
    // The loading cover shares the popup lane, so ask the offline popup itself.
    bool OfflinePopupQueued() {
        return game.host->scene().Find("UI/OfflineEarningsPanel")->GetComponent<OfflineEarningsPanel>()->IsOnQueue();
    }
};

TEST_F(PauseResumeTest, AReturnWithinThirtySecondsOfStartBringsNothing) {
    TraceRecorder trace;
    game.Away(10); // the process has run less than 30 s of real time, the absence included
    EXPECT_TRUE(afkReports.empty());
    EXPECT_FALSE(trace.Saw("MobileNotifications_BASE::PrepareAllNotifications"));
    EXPECT_FALSE(OfflinePopupQueued());
}

TEST_F(PauseResumeTest, ALongAbsenceOffersOfflineEarningsFromUserLevelThree) {
    game.clock.AdvanceSeconds(40);
    GlobalVariablesHolder_SO::Instance().fame.actualLevel = 2;
    game.Away(61);
    ASSERT_EQ(afkReports.size(), 1u);
    EXPECT_NEAR(afkReports[0], 61.0, 1e-6);
    EXPECT_FALSE(OfflinePopupQueued()) << "level 2 only tells the boosters";

    TraceRecorder trace;
    GlobalVariablesHolder_SO::Instance().fame.actualLevel = 3;
    game.Away(61);
    EXPECT_TRUE(OfflinePopupQueued());
    EXPECT_EQ(afkReports.size(), 2u);
    EXPECT_TRUE(trace.Saw("MobileNotifications_BASE::PrepareAllNotifications"));
}

TEST_F(PauseResumeTest, TheOfferTheQueueOpensPaysWhatTheCourtsEarnedAway) {
    for (int i = 0; i < 60 * 60 && !store.HasKey(FirstSessionManager::StartGrantDoneKey); ++i) game.Frame();
    game.clock.AdvanceSeconds(40);
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.fame.actualLevel = 3;
    const double perSecond = CalculatorHelper_SO::Instance().FinalIncomePerSecond();
    ASSERT_GT(perSecond, 0) << "the start player earns";

    game.Away(3600);
    auto* offer = game.host->scene().Find("UI/OfflineEarningsPanel")->GetComponent<OfflineEarningsPanel>();
    for (int i = 0; i < 5 * 60 && !offer->IsOpen; ++i) game.Frame();
    ASSERT_TRUE(offer->IsOpen);
    // Opened by the queue, not by a direct call: its own opening works the amounts out.
    const double expected = perSecond * 3600 * OfflineEarningsCalculator::RewardRatio * globals.fame.fameLevel;
    EXPECT_NEAR(offer->totalEarnings, expected, expected * 0.01);
}

TEST_F(PauseResumeTest, PauseSavesAndTheQuitAfterItDoesNotSaveAgain) {
    game.Frame();
    const std::size_t flushesBefore = store.FlushCount(); // the first court's start grant saves too
    game.host->SetPaused(true);
    EXPECT_EQ(store.FlushCount(), flushesBefore + 1);
    EXPECT_TRUE(store.HasFlushedKey("globalData"));
    EXPECT_TRUE(game.manager().isSavedOnLastPause);
    game.host->Quit();
    EXPECT_EQ(store.FlushCount(), flushesBefore + 1);
}

TEST_F(PauseResumeTest, QuitAfterAResumeSaves) {
    game.Away(5);
    const auto flushesAfterPause = store.FlushCount();
    game.host->Quit();
    EXPECT_EQ(store.FlushCount(), flushesAfterPause + 1);
}

TEST_F(GameStartupTest, InternetStatusIsAnnouncedOnlyWhenItChanges) {
    std::vector<InternetStatus> announced;
    EventManager::OnInternetConnectionStatusChanged.Subscribe(&announced, [&](InternetStatus s) { announced.push_back(s); });
    game.reachability.Set(engine::NetworkReachability::NotReachable);
    game.StartUp();
    EXPECT_EQ(announced, std::vector<InternetStatus>{InternetStatus::NotConnected}) << "a device that starts offline";
    EXPECT_EQ(EventManager::GetInternetStatus(), InternetStatus::NotConnected);

    game.reachability.Set(engine::NetworkReachability::ViaCarrierDataNetwork);
    for (int i = 0; i < 290; ++i) game.Frame(); // the check runs every 5 s
    EXPECT_EQ(announced.size(), 1u);
    for (int i = 0; i < 20; ++i) game.Frame();
    EXPECT_EQ(announced, (std::vector<InternetStatus>{InternetStatus::NotConnected, InternetStatus::Connected}));
    EventManager::OnInternetConnectionStatusChanged.Unsubscribe(&announced);
}

TEST_F(GameStartupTest, ADeviceThatStartsOnlineAnnouncesNothing) {
    int announced = 0;
    EventManager::OnInternetConnectionStatusChanged.Subscribe(&announced, [&](InternetStatus) { ++announced; });
    game.StartUp();
    EXPECT_EQ(announced, 0);
    EventManager::OnInternetConnectionStatusChanged.Unsubscribe(&announced);
}

TEST_F(GameStartupTest, TheCourtRegistryQueryAnswersNoneBeforeAnyCourt) {
    game.StartUp();
    EXPECT_EQ(EventManager::GetMapReferenceManager(), nullptr);
}

TEST_F(GameStartupTest, SessionTimeRestartsAndPlayTimeCarriesOverToTheNextRun) {
    game.StartUp();
    GlobalVariablesHolder_SO::Instance().TimeSinceFirstSessionStart = 100;
    for (int i = 0; i < 120; ++i) game.Frame();
    game.host->Quit();
    game.host.reset();

    HeadlessGame second(store);
    second.StartUp();
    auto& globals = GlobalVariablesHolder_SO::Instance();
    EXPECT_NEAR(globals.TimeSinceFirstSessionStart, 102.0f, 0.05f);
    EXPECT_FLOAT_EQ(globals.TimeSinceSessionStart, 0.0f);
}

TEST_F(GameStartupTest, ACorruptGlobalRecordIsKeptAsideAndStartUpGoesOn) {
    store.SetString("globalData", "{\"21\": \"not a number\"");
    store.Flush();
    game.StartUp();
    EXPECT_TRUE(game.manager().isGameInitialized);
    EXPECT_EQ(store.GetString("globalData.corrupt", ""), "{\"21\": \"not a number\"");
}

} // namespace

namespace {

TEST(UnbiasedTime, MovingTheSystemClockBetweenRunsDoesNotMoveTheGameClock) {
    engine::MemoryPreferenceStore store;
    engine::DateTime firstRunNow;
    {
        HeadlessGame first(store);
        first.StartUp();
        firstRunNow = first.unbiasedClock.Now();
        first.host->Quit();
    }
    HeadlessGame second(store);
    second.clock.AdvanceSeconds(600);                   // ten minutes of real time pass
    second.clock.ShiftWall(engine::TimeSpan::FromDays(3)); // and the user sets the clock three days ahead
    second.Create();
    const double away = (second.unbiasedClock.Now() - firstRunNow).TotalSeconds();
    EXPECT_NEAR(away, 600.0, 1.0);
}

} // namespace

namespace {

// Each court holds the slots of its position in the order, and they name it as their court: the
// court moved to the front takes the first court's slots, with their prices.
void ExpectSlotsByPosition() {
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const auto& slots = AllSlots_SO::Instance().AllSlots;
    for (std::size_t i = 0; i < courts.size(); ++i) {
        ASSERT_EQ(courts[i]->slots.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(courts[i]->slots[k], slots[i * 5 + k]) << "court at position " << i;
            EXPECT_EQ(courts[i]->slots[k]->Map(), courts[i]);
        }
    }
}

std::vector<int> IdsOf(const std::vector<Map_PassiveAbilityBase_SO*>& perks) {
    std::vector<int> ids;
    for (const Map_PassiveAbilityBase_SO* perk : perks) ids.push_back(perk->Id());
    return ids;
}

// Each court holds the perks of its position (but for rerolled ones: position -> perk id) and
// its controller runs copies of them in that order.
void ExpectPerksByPosition(const std::map<std::size_t, int>& rerolled = {}) {
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const auto& lists = GameContstansHolder_SO::Instance().mapsPassiveAbilities;
    for (std::size_t i = 0; i < courts.size(); ++i) {
        ASSERT_TRUE(lists.contains(static_cast<int>(i))) << "the shipped tables give perks to every position";
        std::vector<int> expected = lists.at(static_cast<int>(i));
        if (i == 0)
            for (const auto& [position, id] : rerolled) expected.at(position) = id;
        EXPECT_EQ(IdsOf(courts[i]->passiveAbilities), expected) << "court at position " << i;
        const MapPassiveAbilityController* controller = MapPassiveAbilityController::Of(*courts[i]);
        ASSERT_TRUE(controller) << "court at position " << i << " runs no perks";
        std::vector<int> running;
        for (const auto& copy : controller->PassiveAbilityInstances()) running.push_back(copy->Id());
        EXPECT_EQ(running, expected) << "court at position " << i;
    }
}

// The court in front (the one a new game unlocks) earns by the first perk of the front position,
// which unlocks at court level 1; locked courts run none.
void ExpectTheFrontCourtsFirstPerkInPlay() {
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const auto* first = dynamic_cast<const Map_PassiveAbility_DirectBonus_SO*>(courts[0]->passiveAbilities.at(0));
    ASSERT_TRUE(first && first->statType == StatType::MONEY_PER_BASKET) << "the front position opens with a money perk";
    const auto& unlock = GameContstansHolder_SO::Instance().CourtPerkUnlockLevels().at(courts[0]->courtName).levels;
    ASSERT_EQ(unlock.at(0), 1);
    const auto& helper = CalculatorHelper_SO::Instance();
    EXPECT_NEAR(helper.GetCourtPerkMoneyMultiplier(courts[0]->id), 1 + first->amount / 100, 1e-6);
    EXPECT_TRUE(MapPassiveAbilityController::Of(*courts[0])->PassiveAbilityInstances().at(0)->IsActive());
    for (std::size_t i = 1; i < courts.size(); ++i) {
        ASSERT_FALSE(courts[i]->isUnlocked);
        EXPECT_EQ(helper.GetCourtPerkMoneyMultiplier(courts[i]->id), 1.0) << "court at position " << i;
    }
}

TEST(CourtOrderAtStartUp, TheFirstSessionTakesTheRemoteOrderAndLaterSessionsKeepIt) {
    engine::MemoryPreferenceStore store;
    const auto orderOf = [] {
        std::vector<int> ids;
        for (const Map_SO* map : AllMaps_SO::Instance().Map_SOs()) ids.push_back(map->id);
        return ids;
    };
    const auto firstThree = [&] {
        const std::vector<int> ids = orderOf();
        return std::vector<int>(ids.begin(), ids.begin() + 3);
    };
    AllMaps_SO::Unload();
    const std::vector<int> authored = orderOf();
    ASSERT_GE(authored.size(), 3u);
    const std::vector<int> remote = {authored[2], authored[0], authored[1]};
    int rerolled = -1;
    {
        HeadlessGame first(store);
        const std::string file = (std::filesystem::temp_directory_path() / "quorvale-court-order.json").string();
        nlohmann::json values;
        values["Map_Order_List"] = nlohmann::json{{"mapOrder", remote}}.dump();
        std::ofstream(file) << values.dump();
        first.remoteConfig = engine::LocalRemoteConfigService(std::filesystem::path(file));
        AllMaps_SO::Unload();
        first.StartUp();
        std::filesystem::remove(file);
        EXPECT_EQ(firstThree(), remote);
        ExpectSlotsByPosition();
        ExpectPerksByPosition();
        ExpectTheFrontCourtsFirstPerkInPlay();
        // A reroll of the front court's second perk is saved with the court and outlives the session.
        Map_SO& front = *AllMaps_SO::Instance().Map_SOs().front();
        const int before = front.passiveAbilities.at(1)->Id();
        EventManager::RerollMapPassiveAbility(front.id, before);
        rerolled = front.passiveAbilities.at(1)->Id();
        EXPECT_NE(rerolled, before);
        SaveManager::SaveMapData(true);
        first.host->Quit();
    }
    store.SetInt("SessionCount", 2); // the first court load of the first session counted it
    AllMaps_SO::Unload();
    HeadlessGame second(store); // its remote configuration has no order at all
    second.StartUp();
    EXPECT_EQ(firstThree(), remote);
    EXPECT_EQ(orderOf().size(), authored.size());
    ExpectSlotsByPosition();
    ExpectPerksByPosition({{1, rerolled}});
    ExpectTheFrontCourtsFirstPerkInPlay();
    AllMaps_SO::Unload();
}

} // namespace
