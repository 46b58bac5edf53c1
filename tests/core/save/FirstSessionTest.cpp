/*
 * Plays whole headless game runs against one in-memory preference store to check what happens
 * around a first session: the raised session count, the one-time start grant of two player cards
 * and the first-launch log. A run starts up, is told through EventManager::MapLoadCompleted that a
 * court is shown, and then gets one more frame, in which the grant is made. The fixture records
 * slot assignments and traced calls, and the tests compare these with the live cards and the
 * flushed keys. The store outlives each game, so a later run in the same test sees what an earlier
 * one saved.
 */
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "court/scene/AllMapsManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using Assignment = std::tuple<int, int, bool, bool, bool>;

// Declaration order matters: services holds the address of store and recording that of trace, so
// both targets are built first and destroyed last.
struct FirstSessionTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}}; // the save is read after a run has gone
    engine::CallTrace trace;
    engine::CallTrace::Installation recording{&trace};
    std::vector<Assignment> assignments;

    void SetUp() override {
        AllPlayerCards_SO::Instance(); // shipped catalogue
        // The fixture's address is the subscription key that TearDown hands back. The handler
        // writes into a member of the fixture, so it must be unsubscribed before the fixture goes.
        EventManager::OnAssignCharacterToSlot.Subscribe(this, [this](int slot, int player, bool change, bool save, bool swap) {
            assignments.emplace_back(slot, player, change, save, swap);
        });
    }
    void TearDown() override {
        EventManager::OnAssignCharacterToSlot.Unsubscribe(this);
    }

    long FirstLaunchLogs() const { return std::count(trace.calls.begin(), trace.calls.end(), "AnalyticsManager::LogFirstLaunch"); }

    static Card_Player_SO& Player(int id) {
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->id == id) return *card;
        throw std::runtime_error("no player");
    }
    static Card_Player_SO& SecondPlayer() { return *AllPlayerCards_SO::Instance().PlayerCards().at(FirstSessionManager::SecondPlayerPosition); }
    static int StarOneCount(const Card_Player_SO& card) {
        return GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0][static_cast<std::size_t>(card.rarity)];
    }
    static FirstSessionManager& Manager(HeadlessGame& game) {
        return game.manager().gameObject().GetComponent<ReferenceManager>()->FirstSessionManager();
    }

    // One run up to the first court on screen (the court loader announces it), one more frame, quit.
    void Run(bool quit = true) {
        HeadlessGame game(store);
        game.StartUp();
        EventManager::MapLoadCompleted(true);
        game.Frame();
        // Without quit the game is still destroyed at the end of this scope, just with no Quit
        // call before it.
        if (quit) game.host->Quit();
    }
};

TEST_F(FirstSessionTest, AFreshDeviceGetsTheStartGrantOnceWithOneFlush) {
    HeadlessGame game(store);
    game.StartUp();
    // Taken after start-up, so the flush expected further down is the one of the grant and not one
    // made while starting.
    const auto flushes = store.FlushCount();
    EventManager::MapLoadCompleted(true);
    // An empty store reads as session 1. The court load raises it to 2 at once, a frame before the
    // cards are granted.
    EXPECT_EQ(SaveManager::SessionCount(), 2);
    EXPECT_EQ(Player(FirstSessionManager::FirstPlayerId).lockStatus, LockStatus::LOCKED) << "the grant waits for the end of the frame";
    game.Frame();

    const Card_Player_SO& first = Player(FirstSessionManager::FirstPlayerId);
    const Card_Player_SO& second = SecondPlayer();
    for (const Card_Player_SO* card : {&first, &second}) {
        EXPECT_EQ(card->lockStatus, LockStatus::UNLOCKED);
        EXPECT_EQ(card->starLevel.Value(), 1);
        EXPECT_EQ(card->cardCount.Value(), StarOneCount(*card));
    }
    EXPECT_EQ(second.unlockTimeInt, first.unlockTimeInt + 1);
    const int firstSlot = AllMaps_SO::Instance().Map_SOs().front()->slots.front()->id;
    // A single entry: the second card is unlocked but not seated. The save argument is false,
    // which fits the one flush for the whole grant.
    EXPECT_EQ(assignments, (std::vector<Assignment>{{firstSlot, 43, true, false, true}}));
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(store.HasFlushedKey(SaveManager::AllPlayerDataKey));
    EXPECT_TRUE(store.HasFlushedKey(SaveManager::AllMapDataKey));
    EXPECT_EQ(store.GetFlushedInt(FirstSessionManager::StartGrantDoneKey, 0), 1);
    EXPECT_EQ(FirstLaunchLogs(), 1);
    game.host->Quit();

    // Emptied so that what is found below belongs to the second run alone.
    trace.calls.clear();
    assignments.clear();
    Run();
    EXPECT_EQ(SaveManager::SessionCount(), 3);
    EXPECT_TRUE(assignments.empty()) << "no second grant";
    EXPECT_EQ(FirstLaunchLogs(), 0);
    EXPECT_EQ(Player(FirstSessionManager::FirstPlayerId).cardCount.Value(), StarOneCount(Player(FirstSessionManager::FirstPlayerId)));
}

TEST_F(FirstSessionTest, TheStartPlayerSitsInTheFirstSlotOfTheCourtOnScreen) {
    HeadlessGame game(store);
    game.StartUp();
    // Picks the second court before the load is announced; a grant that took the front court of
    // the list would seat the player in the wrong slot.
    game.manager().gameObject().GetComponent<ReferenceManager>()->AllMapsManager().SelectMap(1);
    EventManager::MapLoadCompleted(true);
    game.Frame();
    const int shownFirstSlot = AllMaps_SO::Instance().Map_SOs().at(1)->slots.front()->id;
    EXPECT_EQ(assignments, (std::vector<Assignment>{{shownFirstSlot, 43, true, false, true}}));
}

TEST_F(FirstSessionTest, AStopBetweenTheCountAndTheGrantStillGrantsAtTheNextRun) {
    {
        HeadlessGame game(store);
        game.StartUp();
        EventManager::MapLoadCompleted(true);
        store.Flush(); // the raised count reached the disk, then the process died
    }
    // Called once the game is destroyed, so unflushed writes made on its way out are dropped too.
    store.DiscardUnflushed();
    ASSERT_EQ(store.GetFlushedInt("SessionCount", 0), 2);
    ASSERT_FALSE(store.HasKey(FirstSessionManager::StartGrantDoneKey));

    Run();
    EXPECT_EQ(SaveManager::SessionCount(), 3);
    EXPECT_EQ(Player(FirstSessionManager::FirstPlayerId).lockStatus, LockStatus::UNLOCKED);
    EXPECT_EQ(SecondPlayer().lockStatus, LockStatus::UNLOCKED);
    EXPECT_EQ(assignments.size(), 1u);
    // Parses the flushed text instead of asking the live card, which proves that the late grant
    // was also saved.
    const auto players = nlohmann::json::parse(store.GetFlushedString(SaveManager::AllPlayerDataKey, "{}"));
    EXPECT_EQ(players["1"]["43"]["18"], static_cast<int>(LockStatus::UNLOCKED));
}

TEST_F(FirstSessionTest, APlayerWhoseStartCardIsOwnedFromBeforeTheFlagKeepsIt) {
    // Five sessions and card 43 at star 3, but no grant flag. The run must recognise the owned
    // card, leave it and its seat alone, and just set the flag.
    store.SetInt("SessionCount", 5);
    store.SetString(SaveManager::AllPlayerDataKey, R"({"1": {"43": {"0": 2, "2": 3, "18": 2}}})");
    Run();
    EXPECT_EQ(Player(FirstSessionManager::FirstPlayerId).starLevel.Value(), 3) << "not set back to star 1";
    EXPECT_TRUE(assignments.empty());
    EXPECT_EQ(store.GetFlushedInt(FirstSessionManager::StartGrantDoneKey, 0), 1);
}

TEST_F(FirstSessionTest, TheFirstLaunchIsLoggedOnceWhicheverSideComesSecond) {
    // Services first: the court load sends it (the real start-up order).
    Run(false);
    EXPECT_EQ(FirstLaunchLogs(), 1);

    // Court first: the services step sends it.
    trace.calls.clear();
    // With the count gone the store looks like a first session again, so the log is due once more.
    store.DeleteKey("SessionCount");
    HeadlessGame game(store);
    game.StartUp();
    // Otherwise this manager, whose services step has already run, would log at the court load and
    // hide what the probe does.
    Manager(game).SetEnabled(false); // the game's own one steps aside
    auto& probe = game.host->scene().CreateGameObject("probe").AddComponent<FirstSessionManager>();
    probe.InitAwake(*game.manager().gameObject().GetComponent<ReferenceManager>());
    EventManager::MapLoadCompleted(true);
    EXPECT_EQ(FirstLaunchLogs(), 0);
    // Called twice on purpose: the first call sends the log held back at the court load, the
    // second must add nothing.
    probe.InitStartAfterServicesInit();
    probe.InitStartAfterServicesInit();
    EXPECT_EQ(FirstLaunchLogs(), 1);
}

} // namespace
