#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "economy/courts/MapUpgradeLevelCalculationManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using courttest::PartName;
using courttest::SetPart;

const std::map<int, int> kTable = {{1, 10}, {2, 10}, {3, 10}};

struct CourtLevelTest : ::testing::Test {
    std::vector<std::string> log;
    courttest::RecordingEffects effects{log};
    Map_SO court;
    engine::Scene scene;
    MapUpgradeLevelCalculationManager& manager = scene.CreateGameObject("levels").AddComponent<MapUpgradeLevelCalculationManager>();

    void SetUp() override {
        court.id = 11;
        EventManager::OnMapUpgradeLevelUp.Subscribe(this, [this](Map_SO* map, MapUpgradeType kind) {
            log.push_back("MapUpgradeLevelUp " + std::to_string(map->id) + " " + PartName(kind));
        });
        EventManager::OnCourtLevelUp.Subscribe(this, [this](Map_SO* map, int level) {
            log.push_back("CourtLevelUp " + std::to_string(map->id) + " " + std::to_string(level));
        });
    }
    void TearDown() override {
        EventManager::OnMapUpgradeLevelUp.Unsubscribe(this);
        EventManager::OnCourtLevelUp.Unsubscribe(this);
    }

    void Start(const std::map<int, int>& table = kTable) {
        manager.Init(table, {&court});
        log.clear();
    }
    int Level(MapUpgradeType kind) const { return court.upgradeLevels.GetLevelByUpgradeType(kind)->Value(); }
    int SubLevel(MapUpgradeType kind) const { return court.upgradeLevels.GetSubLevelByUpgradeType(kind)->Value(); }
    int MaxLevel(MapUpgradeType kind) const { return court.upgradeMaxLevels.GetLevelByUpgradeType(kind)->Value(); }
    int MaxSubLevel(MapUpgradeType kind) const { return court.upgradeMaxLevels.GetSubLevelByUpgradeType(kind)->Value(); }
};

TEST_F(CourtLevelTest, ASubLevelStepRollsOverOnlyBelowTheTopLevel) {
    struct Case {
        int level, subLevel;   // before
        int newLevel, newSub;  // after
        bool rolledOver;
    };
    const Case cases[] = {
        {1, 1, 1, 2, false},  {1, 9, 1, 10, false}, {1, 10, 2, 1, true}, {2, 5, 2, 6, false}, {2, 10, 3, 1, true},
        {3, 1, 3, 2, false},  {3, 10, 3, 11, false}, // at the top level only the sub-level grows
        {4, 2, 3, 3, false},                          // past the table: set back to the top level
    };
    Start();
    for (const MapUpgradeType kind : courts::kCourtParts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(PartName(kind) + " from " + std::to_string(c.level) + "/" + std::to_string(c.subLevel));
            log.clear();
            court.mapLevel.SetValue(9); // keeps the court level out of the log
            SetPart(court, kind, c.level, c.subLevel);
            EventManager::CalculateMapUpgradeLevelUp(&court, kind);
            EXPECT_EQ(Level(kind), c.newLevel);
            EXPECT_EQ(SubLevel(kind), c.newSub);
            EXPECT_EQ(MaxSubLevel(kind), 10);
            if (c.rolledOver)
                EXPECT_EQ(log, (std::vector<std::string>{"analytics 11 " + PartName(kind) + " " + std::to_string(c.newLevel),
                                                         "sound 58 group 12 lowering the music",
                                                         "MapUpgradeLevelUp 11 " + PartName(kind)}));
            else
                EXPECT_EQ(log, std::vector<std::string>{});
        }
    }
}

TEST_F(CourtLevelTest, TheMaximumSubLevelFollowsTheLevel) {
    Start({{1, 2}, {2, 3}, {3, 4}});
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {3, 4}};
    const std::vector<int> maxSub = {2, 3, 3, 3, 4, 4, 4, 4};
    SetPart(court, MapUpgradeType::SPECTATOR, 1, 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EventManager::CalculateMapUpgradeLevelUp(&court, MapUpgradeType::SPECTATOR);
        EXPECT_EQ(Level(MapUpgradeType::SPECTATOR), expected[i].first) << "step " << i + 1;
        EXPECT_EQ(SubLevel(MapUpgradeType::SPECTATOR), expected[i].second) << "step " << i + 1;
        EXPECT_EQ(MaxSubLevel(MapUpgradeType::SPECTATOR), maxSub[i]) << "step " << i + 1;
    }
    // The last step reached the top of the top level: the button stops there.
    EXPECT_EQ(court.GetStatUpgradeState(MapUpgradeType::SPECTATOR), MapUpgradeAvailableState::NotAvailableMaxedOut);
    EXPECT_EQ(court.GetStatUpgradeState(MapUpgradeType::FLOOR), MapUpgradeAvailableState::Available);
    EXPECT_EQ(Level(MapUpgradeType::FLOOR), 1);
    EXPECT_EQ(SubLevel(MapUpgradeType::FLOOR), 1);
}

TEST_F(CourtLevelTest, InitSetsTheMaximaAndTheCourtLevelsOfEveryCourt) {
    Map_SO second;
    second.id = 12;
    SetPart(court, MapUpgradeType::FLOOR, 2, 4);
    SetPart(court, MapUpgradeType::SPECTATOR, 3, 2);
    SetPart(court, MapUpgradeType::HOOP, 1, 9);
    SetPart(second, MapUpgradeType::FLOOR, 3, 3);
    SetPart(second, MapUpgradeType::SPECTATOR, 3, 5);
    SetPart(second, MapUpgradeType::HOOP, 3, 7);
    second.mapLevel.SetValue(3); // as saved
    manager.Init({{1, 2}, {2, 3}, {3, 4}}, {&court, &second});

    EXPECT_EQ(MaxSubLevel(MapUpgradeType::FLOOR), 3);
    EXPECT_EQ(MaxSubLevel(MapUpgradeType::SPECTATOR), 4);
    EXPECT_EQ(MaxSubLevel(MapUpgradeType::HOOP), 2);
    for (const MapUpgradeType kind : courts::kCourtParts) {
        EXPECT_EQ(MaxLevel(kind), 3) << PartName(kind);
        EXPECT_EQ(second.upgradeMaxLevels.GetLevelByUpgradeType(kind)->Value(), 3) << PartName(kind);
        EXPECT_EQ(second.upgradeMaxLevels.GetSubLevelByUpgradeType(kind)->Value(), 4) << PartName(kind);
    }
    // The first court rose from its fresh level 1 to 2; the second stays at its saved 3.
    EXPECT_EQ(court.mapLevel.Value(), 2);
    EXPECT_EQ(second.mapLevel.Value(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"CourtLevelUp 11 2"}));
    EXPECT_EQ(second.GetStatUpgradeState(MapUpgradeType::FLOOR), MapUpgradeAvailableState::Available);
    EXPECT_EQ(second.GetStatUpgradeState(MapUpgradeType::HOOP), MapUpgradeAvailableState::NotAvailableMaxedOut);
}

TEST_F(CourtLevelTest, TheCourtLevelIsRaisedOnlyWhenItRises) {
    Start();
    struct Case {
        int floor, spectator, hoop, stored, level;
        bool raised;
    };
    const Case cases[] = {
        {2, 1, 1, 1, 1, false}, {3, 2, 1, 1, 2, true}, {3, 2, 1, 2, 2, false},
        {3, 3, 3, 2, 3, true},  {1, 1, 1, 3, 1, false}, {0, 0, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + "/" + std::to_string(c.spectator) + "/" + std::to_string(c.hoop));
        log.clear();
        SetPart(court, MapUpgradeType::FLOOR, c.floor, 1);
        SetPart(court, MapUpgradeType::SPECTATOR, c.spectator, 1);
        SetPart(court, MapUpgradeType::HOOP, c.hoop, 1);
        court.mapLevel.SetValue(c.stored);
        manager.CalculateCourtLevel(court);
        EXPECT_EQ(court.mapLevel.Value(), c.level);
        EXPECT_EQ(log, c.raised ? std::vector<std::string>{"CourtLevelUp 11 " + std::to_string(c.level)} : std::vector<std::string>{});
    }
}

TEST_F(CourtLevelTest, ARollOverThatLiftsTheCourtRaisesBothInOrder) {
    Start();
    SetPart(court, MapUpgradeType::FLOOR, 1, 10);
    SetPart(court, MapUpgradeType::SPECTATOR, 2, 3);
    SetPart(court, MapUpgradeType::HOOP, 2, 8);
    court.mapLevel.SetValue(1);
    EventManager::CalculateMapUpgradeLevelUp(&court, MapUpgradeType::FLOOR);
    EXPECT_EQ(log, (std::vector<std::string>{"analytics 11 FLOOR 2", "sound 58 group 12 lowering the music", "MapUpgradeLevelUp 11 FLOOR",
                                             "CourtLevelUp 11 2"}));
    EXPECT_EQ(court.mapLevel.Value(), 2);
}

TEST_F(CourtLevelTest, AKindOutsideTheThreeOrNoCourtChangesNothing) {
    Start();
    SetPart(court, MapUpgradeType::FLOOR, 1, 10);
    manager.IncreaseStatLevel(&court, static_cast<MapUpgradeType>(3));
    manager.IncreaseStatLevel(nullptr, MapUpgradeType::FLOOR);
    EXPECT_EQ(Level(MapUpgradeType::FLOOR), 1);
    EXPECT_EQ(SubLevel(MapUpgradeType::FLOOR), 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(CourtLevelTest, ServesTheRequestOnceAndStopsWhenDisabled) {
    Start();
    Start();
    EXPECT_EQ(EventManager::OnCalculateMapUpgradeLevelUp.SubscriberCount(), 1u);
    EventManager::CalculateMapUpgradeLevelUp(&court, MapUpgradeType::HOOP);
    EXPECT_EQ(SubLevel(MapUpgradeType::HOOP), 2);
    manager.SetEnabled(false);
    EXPECT_FALSE(EventManager::OnCalculateMapUpgradeLevelUp.HasSubscribers());
    EventManager::CalculateMapUpgradeLevelUp(&court, MapUpgradeType::HOOP);
    EXPECT_EQ(SubLevel(MapUpgradeType::HOOP), 2);
}

} // namespace
