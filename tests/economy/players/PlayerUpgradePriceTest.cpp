/*
 * Checks the prices that the upgrade manager writes onto a card for one step, ten steps and as
 * many steps as the cash allows. A test sets the money-per-shot level and the cash, raises a price
 * or star-up event, and then reads the card's price asset. Expected sums come from the manager's
 * own step formula, so a separate test pins that formula to literal numbers. The star level has to
 * be set before the stat caps are computed, because they decide where MAX stops.
 */
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/players/PlayerUpgradeCalculationManager.h"
#include "engine/core/Scene.h"
#include "tests/economy/players/PlayerUpgradeWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using playertest::PlayerFixtureRoot;
using playertest::SetStat;

// One step from actual level x for a common card (20 × 1.06^x).
double Step(int x) { return PlayerUpgradeCalculationManager::Calculate(x, Rarity::COMMON); }
// The steps from x to x + count - 1.
double Steps(int x, int count) {
    // A count of 0 gives 0, the MAX price when no step is left. Steps(1, 2) is 21.2 + 22.472 =
    // 43.672.
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += Step(x + i);
    return sum;
}

struct PlayerUpgradePriceTest : ::testing::Test {
    PlayerFixtureRoot root;
    engine::Scene scene;
    PlayerUpgradeCalculationManager& prices = scene.CreateGameObject("prices").AddComponent<PlayerUpgradeCalculationManager>();
    Card_Player_SO& common = PlayerFixtureRoot::Player(21);

    void SetUp() override {
        prices.Init();
        common.StarLevel().SetValue(0);
        common.SetMaxStatLevels(); // one money-per-shot level of 25: the last actual level is 25
    }
    const PlayerCard_UpgradePrices_SO& Prices() { return common.UpgradePricesSo(); }
};

// Level 0 shows the bare base price times the rarity factor: 20 × 1 for COMMON, 20 × 8 for
// LEGENDARY.
TEST_F(PlayerUpgradePriceTest, OneStepGrowsWithTheLevelAndTheRarity) {
    EXPECT_DOUBLE_EQ(PlayerUpgradeCalculationManager::Calculate(0, Rarity::COMMON), 20);
    EXPECT_DOUBLE_EQ(PlayerUpgradeCalculationManager::Calculate(1, Rarity::COMMON), 21.2);
    EXPECT_DOUBLE_EQ(PlayerUpgradeCalculationManager::Calculate(2, Rarity::COMMON), 22.472);
    EXPECT_DOUBLE_EQ(PlayerUpgradeCalculationManager::Calculate(1, Rarity::RARE), 42.4);
    EXPECT_DOUBLE_EQ(PlayerUpgradeCalculationManager::Calculate(0, Rarity::LEGENDARY), 160);
}

// X10 counts the steps up to the one that reaches the cash, at most ten, and shows all ten when
// there is no cash; the last level does not limit it. MAX counts the steps the cash covers and
// stops at the last level: from 20 to 25 that is 5. If the cash covers none, it still shows one.
TEST_F(PlayerUpgradePriceTest, X1X10AndMaxFollowTheCashAndTheLastLevel) {
    struct Case {
        const char* what;
        int subLevel; // money per shot at level 1, so A = subLevel
        double cash;
        int x10Steps, maxSteps;
    };
    const double twoSteps = Step(1) + Step(2);
    const Case cases[] = {
        {"no cash: ten steps, one MAX step", 1, 0, 10, 1},
        {"cash below one step: that step alone", 1, 10, 1, 1},
        {"cash exactly two steps", 1, twoSteps, 2, 2},
        {"cash just short of two steps: X10 shows the step that reaches it", 1, twoSteps - 0.01, 2, 1},
        {"plenty of cash: MAX stops at the last level", 1, 1e9, 10, 24},
        {"plenty of cash near the top", 20, 1e9, 10, 5},
        {"no cash at the last level: one step", 25, 0, 10, 1},
        {"plenty of cash at the last level: nothing left", 25, 1e9, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStat(common, StatType::MONEY_PER_BASKET, 1, c.subLevel);
        PlayerFixtureRoot::SetCash(c.cash);
        EventManager::CalculatePlayerUpgradePrice(&common, StatType::ACCURACY); // any stat: one price per card
        EXPECT_DOUBLE_EQ(Prices().X1Price, Step(c.subLevel));
        EXPECT_DOUBLE_EQ(Prices().X10Price, Steps(c.subLevel, c.x10Steps));
        EXPECT_DOUBLE_EQ(Prices().MaxPrice, Steps(c.subLevel, c.maxSteps));
    }
}

TEST_F(PlayerUpgradePriceTest, TheLastLevelComesFromTheCardsStarCap) {
    Card_Player_SO& rare = PlayerFixtureRoot::Player(22);
    rare.StarLevel().SetValue(1);
    rare.SetMaxStatLevels(); // 6 levels of 25
    // The actual level is (6 - 1) × 25 + 20 = 145 and the cap is 6 × 25 = 150, so five steps
    // remain. The cash is far above their sum, so the cap alone sets the limit.
    SetStat(rare, StatType::MONEY_PER_BASKET, 6, 20);
    PlayerFixtureRoot::SetCash(1e12);
    EventManager::CalculatePlayerUpgradePrice(&rare, StatType::MONEY_PER_BASKET);
    double fiveSteps = 0;
    for (int x = 145; x < 150; ++x) fiveSteps += PlayerUpgradeCalculationManager::Calculate(x, Rarity::RARE);
    EXPECT_DOUBLE_EQ(rare.UpgradePricesSo().MaxPrice, fiveSteps);
    EXPECT_DOUBLE_EQ(rare.UpgradePricesSo().X1Price, 2 * 20 * std::pow(1.06, 145));
}

TEST_F(PlayerUpgradePriceTest, AStarUpRepricesAndADisabledManagerNoLonger) {
    PlayerFixtureRoot::SetCash(0);
    SetStat(common, StatType::MONEY_PER_BASKET, 1, 3);
    UIEventManager::PlayerStarUp(&common);
    EXPECT_DOUBLE_EQ(Prices().X1Price, Step(3));
    // Without cash MAX falls back to one step, hence the same figure as X1.
    EXPECT_DOUBLE_EQ(Prices().MaxPrice, Step(3));

    // After this both the price request and the star-up must go unanswered: the stat moves to 4
    // but the price stays at that of level 3.
    prices.OnDisable();
    SetStat(common, StatType::MONEY_PER_BASKET, 1, 4);
    EventManager::CalculatePlayerUpgradePrice(&common, StatType::MONEY_PER_BASKET);
    UIEventManager::PlayerStarUp(&common);
    EXPECT_DOUBLE_EQ(Prices().X1Price, Step(3));
}

} // namespace
