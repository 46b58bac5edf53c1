#include "core/bootstrap/ReferenceManager.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/players/PlayerLevelCalculatorManager.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"
#include "tests/economy/players/PlayerUpgradeWorld.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using playertest::PlayerFixtureRoot;
using playertest::SetStat;

struct PlayerLevelTest : ::testing::Test {
    PlayerFixtureRoot root;
    std::vector<std::string> log;
    engine::MemoryPreferenceStore memory;
    courttest::RecordingStore store{memory, log};
    ScopedPlatformServices services{PlatformServices{&store}};
    playertest::RecordingEffects effects{log};
    ReferenceManager refs;
    engine::Scene scene;
    PlayerLevelCalculatorManager& levels = scene.CreateGameObject("levels").AddComponent<PlayerLevelCalculatorManager>();
    Card_Player_SO& card = PlayerFixtureRoot::Player(21); // COMMON: level cap 1 at star 0, 5 at star 1

    void SetUp() override { levels.Init(refs); }

    int Level(StatType stat) { return card.StatLevelsSo().LevelOf(stat)->Value(); }
    int SubLevel(StatType stat) { return card.StatLevelsSo().SubLevelOf(stat)->Value(); }
    nlohmann::json Flushed() const {
        return nlohmann::json::parse(memory.GetFlushedString(SaveManager::AllPlayerDataKey, "null"))["1"]["21"];
    }
};

TEST_F(PlayerLevelTest, ASubLevelStepRollsOverUpToTheStarCap) {
    struct Case {
        StatType stat;
        int star, level, subLevel; // before
        int newLevel, newSub;
        const char* analytics; // "" for none
        bool saved;
    };
    const Case cases[] = {
        {StatType::MONEY_PER_BASKET, 1, 1, 1, 1, 2, "", false},
        {StatType::MONEY_PER_BASKET, 1, 1, 24, 1, 25, "", false},
        {StatType::MONEY_PER_BASKET, 1, 1, 25, 2, 1, "analytics MONEY_PER_BASKET 2", true},
        {StatType::MONEY_PER_BASKET, 0, 1, 25, 1, 25, "", true}, // at the cap: stays, still saved
        {StatType::SPEED, 1, 2, 5, 2, 6, "", false},
        {StatType::SPEED, 1, 2, 6, 3, 1, "analytics SPEED 3", true},
        {StatType::ACCURACY, 1, 4, 8, 5, 1, "analytics ACCURACY 5", true},
        {StatType::CRITICAL, 1, 5, 11, 5, 12, "", false},
        {StatType::CRITICAL, 1, 5, 12, 5, 12, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(datatables::kStatTypeNames[static_cast<int>(c.stat)]) + " star " + std::to_string(c.star) + " from " +
                     std::to_string(c.level) + "/" + std::to_string(c.subLevel));
        card.StarLevel().SetValue(c.star);
        SetStat(card, c.stat, c.level, c.subLevel);
        card.statMaxLevelsSo.moneyPerShot_SubLevel.SetValue(0); // shows the reset of the maximum sub-levels
        log.clear();

        EventManager::CalculatePlayerStatLevelUp(&card, c.stat);

        EXPECT_EQ(Level(c.stat), c.newLevel);
        EXPECT_EQ(SubLevel(c.stat), c.newSub);
        std::vector<std::string> expected;
        if (*c.analytics) expected.push_back(c.analytics);
        if (c.saved) expected.insert(expected.end(), {"save allPlayerData", "flush"});
        EXPECT_EQ(log, expected);
        EXPECT_EQ(card.statMaxLevelsSo.moneyPerShot_SubLevel.Value(), *c.analytics ? 25 : 0);
    }
}

TEST_F(PlayerLevelTest, TheRollOverIsSavedWithItsNewActualLevel) {
    card.StarLevel().SetValue(1);
    SetStat(card, StatType::MONEY_PER_BASKET, 1, 25);
    EventManager::CalculatePlayerStatLevelUp(&card, StatType::MONEY_PER_BASKET);
    EXPECT_EQ(card.StatLevelsSo().MoneyPerShot_ActualLevel(), 26);
    const nlohmann::json saved = Flushed();
    EXPECT_EQ(saved["3"], 2);  // level
    EXPECT_EQ(saved["7"], 1);  // sub-level
    EXPECT_EQ(saved["11"], 26); // actual level

    // A plain sub-level step moves the actual level and waits for the next save.
    EventManager::CalculatePlayerStatLevelUp(&card, StatType::MONEY_PER_BASKET);
    EXPECT_EQ(card.StatLevelsSo().MoneyPerShot_ActualLevel(), 27);
    EXPECT_EQ(Flushed()["11"], 26);
}

TEST_F(PlayerLevelTest, RequestsItCannotServeChangeNothing) {
    card.StarLevel().SetValue(9); // past the table
    SetStat(card, StatType::SPEED, 1, 6);
    EventManager::CalculatePlayerStatLevelUp(&card, StatType::SPEED);
    EventManager::CalculatePlayerStatLevelUp(&card, static_cast<StatType>(7));
    EventManager::CalculatePlayerStatLevelUp(nullptr, StatType::SPEED);
    EXPECT_EQ(Level(StatType::SPEED), 1);
    EXPECT_EQ(SubLevel(StatType::SPEED), 6);
    EXPECT_TRUE(log.empty());
}

} // namespace
