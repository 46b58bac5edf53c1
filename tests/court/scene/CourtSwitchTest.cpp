/*
 * Tests the switch from one court to another with small fixture scenes, a clock moved by hand and
 * a store held in memory. A switch announces the new active court at once, loads its scene over
 * the following frames, reports that loading is complete, saves the choice and finally reports the
 * court as joined. The fixture writes these notices to a list, together with the court index saved
 * at that moment, so one comparison checks both the order and the time of the save. The tests also
 * cover a switch asked for during another, a scene that cannot be loaded, the objects a court
 * announces and the lookups by id and index.
 */
#include "tests/economy/courts/CourtWorld.h"

#include "core/bootstrap/ReferenceManager.h"
#include "economy/players/PlayersManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/CourtComponents.h"
#include "court/scene/MapReferenceManager.h"
#include "economy/courts/MapManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The court registry over the three fixture courts (ids 11, 12, 13), whose scenes come from
// tests/fixtures/court_scenes: "SceneStreet" and "SceneGym" exist, "SceneArena" does not.
struct CourtSwitchTest : ::testing::Test {
    // The global state is loaded from the shipped data before the fixture courts take its place.
    bool globalsReset = (ShippedContent::Use(), GlobalVariablesHolder_SO::Instance().SetToDefaultValues(), true);
    courttest::CourtFixtureRoot root;
    engine::MemoryPreferenceStore store;
    // The single source of time: the unbiased clock takes it for both of its inputs and the loop
    // reads its seconds. Time stands still until Frames moves it.
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    engine::LocalRemoteConfigService remoteConfig; // no remote values: the authored court order
    // Holds pointers to the store, the clock and the config above, so it is declared after them
    // and is torn down before they are.
    ScopedPlatformServices services{PlatformServices{&store, &unbiasedClock, nullptr, &remoteConfig}};
    engine::ResourceLoader content{std::filesystem::path(QV_TEST_FIXTURES) / "court_scenes"};
    engine::ComponentRegistry components;
    // It takes a reference to a scene that is declared below and not yet constructed. That is
    // allowed as long as the constructor only keeps the reference and does not use the scene.
    engine::SceneManager scenes{scene, content, components}; // outlives the scene's objects
    engine::Scene scene;
    engine::Loop loop{scene, [this] { return clock.Seconds(); }};
    engine::AssetCatalogue catalogue{loop, scenes, content};
    AllMapsManager* allMaps = nullptr;
    std::vector<std::string> notices;

    CourtSwitchTest() {
        // The component types must be known before a court scene is read. Nothing loads here yet:
        // each test calls Init itself, by which time the handlers below are listening.
        RegisterCourtComponents(components, content);
        GlobalVariablesHolder_SO::Instance().lastActiveMapIndex = 0; // the saved court: the first
        auto& managers = scene.CreateGameObject("Managers");
        auto& references = managers.AddComponent<ReferenceManager>();
        references.SetPlayersManager(managers.AddComponent<PlayersManager>()); // the court's booster stats follow its players
        allMaps = &managers.AddComponent<AllMapsManager>();
        allMaps->SetSceneLoading(catalogue, scenes);
        allMaps->InitWhenRemoteConfigIsDone(references);

        EventManager::OnActiveMapChanged.Subscribe(this, [this](Map_SO* map) {
            notices.push_back("ActiveMapChanged " + std::to_string(map->id));
        });
        EventManager::OnMapLoadCompleted.Subscribe(this, [this](bool isFirstTime) {
            // Reads the store while the notice is being raised. An old value in this line together
            // with a new one after the join proves that the save comes after this notice.
            notices.push_back(std::string("MapLoadCompleted ") + (isFirstTime ? "first" : "later") + " saved index " +
                              std::to_string(SavedLastIndex()));
        });
        EventManager::OnCourtSceneFullyLoaded.Subscribe(this, [this](int) { notices.push_back("CourtSceneFullyLoaded"); });
    }
    ~CourtSwitchTest() override {
        EventManager::OnActiveMapChanged.Unsubscribe(this);
        EventManager::OnMapLoadCompleted.Unsubscribe(this);
        EventManager::OnCourtSceneFullyLoaded.Unsubscribe(this);
    }

    // The court index in the saved global record as the store holds it after a flush; -1 when none.
    int SavedLastIndex() {
        // Only flushed data counts, so a value that was set but not yet flushed still reads as -1.
        if (!store.HasFlushedKey("globalData")) return -1;
        // The text "11" is the field's key in the saved record and has nothing to do with the
        // fixture court whose id is 11. After a switch to the second court, the field holds 1.
        return nlohmann::json::parse(store.GetFlushedString("globalData", "{}")).value("11", -1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the loop runs, so code that reads the time during the frame
            // already sees the new one.
            clock.AdvanceSeconds(1.0 / 60);
            loop.RunFrame(1.0f / 60);
        }
    }
    bool Loaded(const char* sceneName) { return scenes.Find(sceneName) != nullptr; }
    // Frames are a bound, not a timing assertion.
    void FramesUntilJoined() {
        for (int i = 0; i < 10 && (notices.empty() || notices.back() != "CourtSceneFullyLoaded"); ++i) Frames(1);
    }
};

TEST_F(CourtSwitchTest, TheFirstCourtComesUpWithOneJoinAndSavesNothing) {
    // The announcement comes within Init itself: the check below runs before a single frame, when
    // the scene is not loaded yet.
    allMaps->Init();
    EXPECT_EQ(notices, (std::vector<std::string>{"ActiveMapChanged 11"})) << "announced before the scene is there";
    EXPECT_FALSE(Loaded("SceneStreet"));
    FramesUntilJoined();
    EXPECT_EQ(notices, (std::vector<std::string>{"ActiveMapChanged 11", "MapLoadCompleted first saved index -1",
                                                 "CourtSceneFullyLoaded"}));
    EXPECT_TRUE(Loaded("SceneStreet"));
    EXPECT_EQ(scenes.activeScene(), "SceneStreet");
    EXPECT_EQ(SavedLastIndex(), -1) << "the first court of a run is not saved";
    EXPECT_EQ(allMaps->GiveActiveMap()->id, 11);
}

TEST_F(CourtSwitchTest, ALaterSwitchUnloadsTheOldCourtSavesAtOnceAndJoinsOnce) {
    allMaps->Init();
    FramesUntilJoined();
    notices.clear();

    // The clock does not move between this line and LoadMap, which is why the old court's last
    // visit can be compared for exact equality.
    const engine::DateTime switchedAt = unbiasedClock.Now();
    // LoadMap takes an index, not an id: 1 is the court with id 12, whose scene is "SceneGym".
    EventManager::LoadMap(1);
    EventManager::LoadMap(0); // while the first switch is loading: dropped
    FramesUntilJoined();
    // The wait above ends with the first join. These extra frames would bring a second join to
    // light if the dropped request had only been put off.
    Frames(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"ActiveMapChanged 12", "MapLoadCompleted later saved index -1",
                                                 "CourtSceneFullyLoaded"}));
    EXPECT_EQ(SavedLastIndex(), 1) << "saved with a flush right after the scene-loaded notice";
    EXPECT_FALSE(Loaded("SceneStreet"));
    EXPECT_TRUE(Loaded("SceneGym"));
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().lastActiveMapIndex, 1);
    EXPECT_EQ(courttest::CourtFixtureRoot::Court(0).lastActiveTime, switchedAt) << "the old court's last visit";
}

// A court whose scene cannot be loaded must not leave the registry waiting for an unload that will
// never come: the next switch loads and joins as usual.
TEST_F(CourtSwitchTest, ACourtWhoseSceneFailsToLoadDoesNotBlockTheNextSwitch) {
    allMaps->Init();
    FramesUntilJoined();
    // Index 2 is the court whose scene, "SceneArena", does not exist. The old court is taken down
    // all the same, so for a while no court scene is loaded.
    EventManager::LoadMap(2);
    FramesUntilJoined();
    EXPECT_FALSE(Loaded("SceneStreet"));
    notices.clear();

    EventManager::LoadMap(0);
    FramesUntilJoined();
    // The saved index is still -1 when the next court has loaded, so the failed switch did not
    // save anything. The working switch then saves index 0.
    EXPECT_EQ(notices, (std::vector<std::string>{"ActiveMapChanged 11", "MapLoadCompleted later saved index -1",
                                                 "CourtSceneFullyLoaded"}));
    EXPECT_TRUE(Loaded("SceneStreet"));
    EXPECT_EQ(SavedLastIndex(), 0);
}

TEST_F(CourtSwitchTest, TheCourtSceneStartsItsObjectsAndAnnouncesItsRegistry) {
    // The address of this list is the key for all four subscriptions. They capture local
    // variables, so they are removed at the end of the test.
    std::vector<std::string> started;
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Subscribe(&started, [&](std::vector<engine::GameObject*> slots) {
        std::string text = "slots";
        // The place is written as a whole number along z, so the expected text shows the five
        // slots in a row from -2 to 2 as well as their order.
        for (auto* slot : slots) text += " " + slot->name() + "@" + std::to_string(static_cast<int>(slot->WorldPosition().z));
        started.push_back(text);
    });
    EventManager::OnSendMapMoneyTextSpawnPositionOnSceneLoaded.Subscribe(&started, [&](engine::GameObject* point) {
        started.push_back("money point " + point->name());
    });
    MapReferenceManager* announced = nullptr;
    EventManager::OnSendMapReferenceManagerOnSceneLoaded.Subscribe(&started, [&](MapReferenceManager* court) {
        announced = court;
        started.push_back("registry");
    });
    EventManager::OnMapLoadCompleted.Subscribe(&started, [&](bool) { started.push_back("MapLoadCompleted"); });

    allMaps->Init();
    FramesUntilJoined();
    // The court's objects announce themselves before loading is reported as complete, so whoever
    // listens to that last notice already has the slots, the money point and the registry.
    EXPECT_EQ(started, (std::vector<std::string>{"slots Slot0@-2 Slot1@-1 Slot2@0 Slot3@1 Slot4@2",
                                                 "money point MoneyTextPoint", "registry", "MapLoadCompleted"}));
    ASSERT_NE(announced, nullptr);
    EXPECT_NE(announced->ballsManager, nullptr) << "the court's ball pool, from its linked object";

    started.clear();
    // Seating a player makes the court announce its registry again but not its slots or money
    // point. The list was cleared first, so the single entry belongs to this call.
    EventManager::CharacterAssignedToSlot(3, 7);
    EXPECT_EQ(started, (std::vector<std::string>{"registry"})) << "a player seated later gets the court too";

    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(&started);
    EventManager::OnSendMapMoneyTextSpawnPositionOnSceneLoaded.Unsubscribe(&started);
    EventManager::OnSendMapReferenceManagerOnSceneLoaded.Unsubscribe(&started);
    EventManager::OnMapLoadCompleted.Unsubscribe(&started);
}

TEST_F(CourtSwitchTest, QueriesFindCourtsByIdAndIndexAndSayWhenAnIdIsUnknown) {
    allMaps->Init();
    // The ids 11, 12 and 13 belong to the indices 0, 1 and 2. An unknown id gives a null manager
    // or the index -1, so callers have to check for both.
    EXPECT_EQ(allMaps->GetMapIndexById(13), 2);
    EXPECT_EQ(allMaps->GetMapManagerById(12)->Map().id, 12);
    EXPECT_EQ(allMaps->GetMapManagerByIndex(2)->Map().id, 13);
    EXPECT_EQ(allMaps->GetMapManagerById(99), nullptr);
    // Looking up the index of an unknown id writes to the error stream. The text is caught and
    // dropped to keep it out of the test output; what it says is not checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(allMaps->GetMapIndexById(99), -1);
    (void)testing::internal::GetCapturedStderr();

    // The courts are fixture data and are set by hand: all locked, then the first opened, which
    // changes nothing, then the third, which turns the answer to false.
    for (Map_SO* court : AllMaps_SO::Instance().Map_SOs()) court->isUnlocked = false;
    courttest::CourtFixtureRoot::Court(0).isUnlocked = true;
    EXPECT_TRUE(allMaps->IsAllMapsLocked()) << "the first court is not looked at";
    courttest::CourtFixtureRoot::Court(2).isUnlocked = true;
    EXPECT_FALSE(allMaps->IsAllMapsLocked());
}

} // namespace
