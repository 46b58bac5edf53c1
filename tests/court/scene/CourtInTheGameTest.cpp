/*
 * Starts the whole game without a display and checks that its court scenes come up, announce
 * themselves in a fixed order and replace one another. The fixture turns each court notice into a
 * line of text, and the tests compare or search that list. It is filled from the static event
 * manager, so the subscriptions have to exist before the game starts. The first test follows the
 * first court down to its objects and the game parts that keep hold of them; the second walks
 * through the remaining courts.
 */
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/moneytext/MoneyTextManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CourtInTheGame : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    std::vector<std::string> started;

    // Only subscribes and does not start the game. Each test calls StartUp itself, so even the
    // earliest notices of the first court land in the list.
    CourtInTheGame() {
        EventManager::OnSendMapSlotTransformsOnSceneLoaded.Subscribe(this, [this](std::vector<engine::GameObject*> slots) {
            started.push_back("slots " + std::to_string(slots.size()));
        });
        EventManager::OnSendMapMoneyTextSpawnPositionOnSceneLoaded.Subscribe(this, [this](engine::GameObject* point) {
            started.push_back("money point " + point->name());
        });
        EventManager::OnSendMapReferenceManagerOnSceneLoaded.Subscribe(this, [this](MapReferenceManager*) {
            started.push_back("court registry");
        });
        EventManager::OnMapLoadCompleted.Subscribe(this, [this](bool first) {
            started.push_back(first ? "MapLoadCompleted first" : "MapLoadCompleted");
        });
        EventManager::OnCourtSceneFullyLoaded.Subscribe(this, [this](int) { started.push_back("CourtSceneFullyLoaded"); });
    }
    ~CourtInTheGame() override {
        // The events are static, so each handler that captures this has to go before the list it
        // writes to is destroyed.
        EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(this);
        EventManager::OnSendMapMoneyTextSpawnPositionOnSceneLoaded.Unsubscribe(this);
        EventManager::OnSendMapReferenceManagerOnSceneLoaded.Unsubscribe(this);
        EventManager::OnMapLoadCompleted.Unsubscribe(this);
        EventManager::OnCourtSceneFullyLoaded.Unsubscribe(this);
    }

    ReferenceManager& References() { return *game.manager().gameObject().GetComponent<ReferenceManager>(); }
    // Frames are a bound, not a timing assertion.
    void FramesUntilJoined() {
        // Stops as soon as the newest entry is the final notice. In the first session the registry
        // is announced once more after it, so the newest entry is a different one and the loop
        // runs all 30 frames.
        for (int i = 0; i < 30 && (started.empty() || started.back() != "CourtSceneFullyLoaded"); ++i) game.Frame();
    }
};

TEST_F(CourtInTheGame, TheFirstCourtSceneStartsItsObjectsInOrderAndHandsThemOver) {
    game.StartUp();
    FramesUntilJoined();
    // The first session seats its starting player once the court is up: the registry is told again.
    EXPECT_EQ(started, (std::vector<std::string>{"slots 5", "money point MoneyTextPoint", "court registry",
                                                 "MapLoadCompleted first", "CourtSceneFullyLoaded", "court registry"}));

    const std::string sceneName = References().AllMapsManager().GiveActiveMap()->sceneName;
    const engine::LoadedScene* court = game.host->scenes().Find(sceneName);
    ASSERT_NE(court, nullptr) << sceneName;
    EXPECT_EQ(game.host->scenes().activeScene(), sceneName);
    for (const char* path : {"Court/Ground", "Hoop/Rim", "Hoop/Backboard", "SlotPositions/Slot2", "MoneyTextPoint"})
        EXPECT_NE(game.host->scene().Find(path), nullptr) << path;
    // The only loading problems let through are those that name "HoopManager" or "Hoop", quotes
    // included. A problem with any other component fails the test and prints its text.
    for (const std::string& problem : court->problems)
        EXPECT_TRUE(problem.find("\"HoopManager\"") != std::string::npos || problem.find("\"Hoop\"") != std::string::npos)
            << "a court component the game has is not registered: " << problem;

    // Compares addresses: the money texts must hold the very object in the loaded scene, not just
    // one with the same name.
    EXPECT_EQ(References().MoneyTextManager().spawnPosition.Get(), game.host->scene().Find("MoneyTextPoint"));
    MapReferenceManager* registry = EventManager::GetMapReferenceManager();
    ASSERT_NE(registry, nullptr) << "the game keeps the court's registry";
    EXPECT_EQ(&registry->gameObject(), game.host->scene().Find("Court"));
}

// Every shipped court can be shown: each switch brings its scene up and takes the last one away.
TEST_F(CourtInTheGame, EveryShippedCourtLoadsInTurn) {
    game.StartUp();
    FramesUntilJoined();
    AllMapsManager& allMaps = References().AllMapsManager();
    ASSERT_EQ(allMaps.MapManagers().size(), 5u);
    std::string previous = allMaps.GiveActiveMap()->sceneName;
    // Index 0 is already up from the start, so the switches begin at 1.
    for (int index = 1; index < 5; ++index) {
        // Without this the final notice of the court before would still be the newest entry, and
        // the wait could end before the new court is there.
        started.clear();
        EventManager::LoadMap(index);
        FramesUntilJoined();
        const std::string sceneName = allMaps.GiveActiveMap()->sceneName;
        EXPECT_EQ(started.back(), "CourtSceneFullyLoaded") << sceneName;
        EXPECT_NE(game.host->scenes().Find(sceneName), nullptr) << sceneName;
        EXPECT_EQ(game.host->scenes().Find(previous), nullptr) << previous << " is unloaded";
        // Exactly one registry in the scene means that the old court's objects are gone as well,
        // not only its entry in the list of loaded scenes.
        EXPECT_EQ(game.host->scene().FindObjectsOfType<MapReferenceManager>().size(), 1u) << sceneName;
        previous = sceneName;
    }
}

} // namespace
