#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "economy/stats/PlayerAccuracyManager.h"
#include "economy/stats/PlayerStatsCalculator.h"
#include "economy/stats/StatActualLevel.h"
#include "engine/platform/Random.h"
#include "tests/economy/stats/EconomyFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

struct StatLevel {
    int level = 1;
    int subLevel = 1;
};

// Levels of the four stats, in StatType order.
void SetLevels(Card_Player_SO& card, StatLevel money, StatLevel speed, StatLevel accuracy, StatLevel critical) {
    auto& levels = card.statLevelsSo;
    const std::pair<StatType, StatLevel> stats[] = {
        {StatType::MONEY_PER_BASKET, money}, {StatType::SPEED, speed}, {StatType::ACCURACY, accuracy}, {StatType::CRITICAL, critical}};
    IntVariable* levelCells[] = {&levels.moneyPerShot_Level, &levels.speed_Level, &levels.accuracy_Level, &levels.critical_Level};
    IntVariable* subLevelCells[] = {&levels.moneyPerShot_SubLevel, &levels.speed_SubLevel, &levels.accuracy_SubLevel,
                                    &levels.critical_SubLevel};
    for (std::size_t i = 0; i < 4; ++i) {
        levelCells[i]->SetValue(stats[i].second.level);
        subLevelCells[i]->SetValue(stats[i].second.subLevel);
        StatActualLevel::Update(levels, stats[i].first);
    }
}

struct StatFormulasTest : ::testing::Test {
    EconomyFixtureRoot root;
    Card_Player_SO card;

    void SetUp() override { card.starLevel.SetValue(1); }
};

TEST_F(StatFormulasTest, ActualLevelCountsSubLevelsWithEachStatsOwnCount) {
    struct Case {
        StatType stat;
        int level, subLevel, expected;
    };
    const Case cases[] = {
        {StatType::MONEY_PER_BASKET, 1, 1, 1},
        {StatType::MONEY_PER_BASKET, 2, 1, 26}, // always 25 per level, whatever the economy says
        {StatType::SPEED, 2, 1, 7},
        {StatType::ACCURACY, 3, 2, 18},
        {StatType::CRITICAL, 2, 5, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatActualLevel::Of(c.stat, c.level, c.subLevel), c.expected) << "stat " << static_cast<int>(c.stat) << " L" << c.level << " S" << c.subLevel;

    card.statLevelsSo.accuracy_Level.SetValue(3);
    card.statLevelsSo.accuracy_SubLevel.SetValue(2);
    StatActualLevel::Update(card.statLevelsSo, StatType::ACCURACY);
    EXPECT_EQ(card.statLevelsSo.Accuracy_ActualLevel(), 18);
    EXPECT_EQ(card.statLevelsSo.Speed_ActualLevel(), 1) << "only the named stat is written";
}

// Constants: money base 40, growth 0.1 per level, rarity x1 / x1.5 / x3 / x6; speed 4 s to 0.5 s
// over 10 x 6 sub-levels; accuracy 0.4 + rarity (0 / 0.05 / 0.1 / 0.2) + 0.3 over 10 x 8 - 1 steps;
// critical 0.02 x rarity (1 / 2 / 3 / 4) + 0.12 over 10 x 12 steps.
TEST_F(StatFormulasTest, CurrentValuesFollowLevelsRarityAndStar) {
    struct Case {
        std::string name;
        Rarity rarity;
        int star;
        StatLevel money, speed, accuracy, critical;
        double moneyPerShot;
        float speedSeconds, accuracyValue, criticalChance;
    };
    const std::vector<Case> cases = {
        {"new common card", Rarity::COMMON, 1, {1, 1}, {1, 1}, {1, 1}, {1, 1}, 40.0, 4.0f, 0.4f, 0.021f},
        // A = 26, 35, 41, 60. The growth term is 40 x 1 x 0.1 in double: a float 0.1 would be off.
        {"rare, mid levels", Rarity::RARE, 2, {2, 1}, {6, 5}, {6, 1}, {5, 12}, 3132.0, 0.7946128f, 0.6018988f, 0.1f},
        // A = 250, 60, 80, 120: every stat at the top of its range.
        {"legendary, top levels", Rarity::LEGENDARY, 5, {10, 25}, {10, 6}, {10, 8}, {10, 12}, 301080.0, 0.5f, 0.9f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card.rarity = c.rarity;
        card.starLevel.SetValue(c.star);
        SetLevels(card, c.money, c.speed, c.accuracy, c.critical);
        PlayerStatsCalculator calculator(card);
        EXPECT_DOUBLE_EQ(card.currentStatValues.moneyPerShot.Value(), c.moneyPerShot);
        EXPECT_FLOAT_EQ(card.currentStatValues.speed.Value(), c.speedSeconds);
        EXPECT_FLOAT_EQ(card.currentStatValues.accuracy.Value(), c.accuracyValue);
        EXPECT_FLOAT_EQ(card.currentStatValues.criticalChance.Value(), c.criticalChance);
    }
}

TEST_F(StatFormulasTest, CurrentValuesAreNotClamped) {
    auto& economy = EconomyVariables_SO::Instance();
    economy.baseAccuracyValue = 0.95f;
    economy.baseSpeedValue = 12;
    SetLevels(card, {1, 1}, {1, 1}, {10, 8}, {1, 1});
    PlayerStatsCalculator calculator(card);
    EXPECT_FLOAT_EQ(card.currentStatValues.accuracy.Value(), 1.25f);
    EXPECT_FLOAT_EQ(card.currentStatValues.speed.Value(), 12.0f);
}

struct FinalCase {
    std::string name;
    float baseSpeed;      // sets the current speed at A = 1
    StatLevel speedLevel;
    bool seated;          // on a court of multiplier 1.75
    float fastShotBonus;
    double moneyPerShot;
    float speedSeconds, accuracyValue;
};

TEST_F(StatFormulasTest, FinalValuesApplyCourtSpeedHalvingAndFastShotBonus) {
    Map_SO court;
    court.mapMultiplierInitValue = court.mapMultiplierMaxValue = 1.75f;
    Slot_SO slot;
    slot.Map(&court);
    const std::vector<FinalCase> cases = {
        {"unseated", 4, {1, 1}, false, 0, 40.0, 2.0f, 0.4f},
        {"seated with fast-shot bonus", 4, {1, 1}, true, 0.7f, 70.0, 2.0f, 1.1f}, // accuracy above 1 is kept
        {"0.79 s halves below the floor", 4, {6, 5}, false, 0, 40.0, 0.5f, 0.4f},
        {"12 s halves above the ceiling", 12, {1, 1}, false, 0, 40.0, 5.0f, 0.4f},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyVariables_SO::Instance().baseSpeedValue = c.baseSpeed;
        card.Slot(c.seated ? &slot : nullptr);
        card.playerOtherBoostStats.accuracyValueBoostAtFastShotMode = c.fastShotBonus;
        SetLevels(card, {1, 1}, c.speedLevel, {1, 1}, {1, 1});
        PlayerStatsCalculator calculator(card);
        EXPECT_DOUBLE_EQ(card.finalStatValues.moneyPerShot.Value(), c.moneyPerShot);
        EXPECT_FLOAT_EQ(card.finalStatValues.speed.Value(), c.speedSeconds);
        EXPECT_FLOAT_EQ(card.finalStatValues.accuracy.Value(), c.accuracyValue);
        EXPECT_FLOAT_EQ(card.finalStatValues.criticalChance.Value(), card.currentStatValues.criticalChance.Value());
    }
}

// A new common card, unseated: final money 40, current speed 4 s, final 2 s, final accuracy 0.4,
// critical chance 0.021.
TEST_F(StatFormulasTest, BoostedValuesPerBoostKind) {
    struct Case {
        std::string name;
        StatType stat;
        BoosterStatBoostType type;
        std::optional<double> boost; // none: no court booster stats bound
        double expected;
        bool flag;
    };
    using T = BoosterStatBoostType;
    const std::vector<Case> cases = {
        {"money multiplied, none bound", StatType::MONEY_PER_BASKET, T::Multiply, std::nullopt, 40, false},
        {"money multiplied, neutral", StatType::MONEY_PER_BASKET, T::Multiply, 1, 40, false},
        {"money multiplied", StatType::MONEY_PER_BASKET, T::Multiply, 2.5, 100, true},
        {"money added, none bound", StatType::MONEY_PER_BASKET, T::Add, std::nullopt, 40, false},
        {"money added", StatType::MONEY_PER_BASKET, T::Add, 5, 45, true},
        {"speed added, none bound", StatType::SPEED, T::Add, std::nullopt, 2.0, false},
        {"speed added", StatType::SPEED, T::Add, 0.5, 1.6, true},
        // The neutral 1 of a multiplied speed still adds the whole current rate.
        {"speed multiplied, none bound", StatType::SPEED, T::Multiply, std::nullopt, 1.3333334, true},
        {"speed boost capped at 0.5 s", StatType::SPEED, T::Add, 10, 0.5, true},
        {"accuracy added", StatType::ACCURACY, T::Add, 0.25, 0.65, true},
        {"accuracy added past 1", StatType::ACCURACY, T::Add, 0.7, 1.0, true},
        {"accuracy added below 0", StatType::ACCURACY, T::Add, -0.5, 0.0, false},
        {"accuracy multiplied below neutral", StatType::ACCURACY, T::Multiply, 0.5, 0.2, false},
        {"critical multiplied, none bound", StatType::CRITICAL, T::Multiply, std::nullopt, 0.021, false},
        {"critical multiplied", StatType::CRITICAL, T::Multiply, 3, 0.063, true},
        {"critical multiplied past 1", StatType::CRITICAL, T::Multiply, 100, 1.0, true},
        {"critical added", StatType::CRITICAL, T::Add, 0.1, 0.121, true},
    };
    SetLevels(card, {1, 1}, {1, 1}, {1, 1}, {1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContstansHolder_SO::Instance().boosterStatBoostTypes[c.stat] = c.type;
        Stats_SO courtBoosts;
        if (c.boost) {
            courtBoosts.moneyPerShot.SetValue(*c.boost);
            courtBoosts.speed.SetValue(static_cast<float>(*c.boost));
            courtBoosts.accuracy.SetValue(static_cast<float>(*c.boost));
            courtBoosts.criticalChance.SetValue(static_cast<float>(*c.boost));
        }
        PlayerStatsCalculator calculator(card);
        if (c.boost) {
            calculator.SetMapBoosterPlayerStats(&courtBoosts);
            calculator.CalculateAllBoostedStats();
        }
        const auto& boosted = card.boostedStatValues;
        switch (c.stat) {
        case StatType::MONEY_PER_BASKET: EXPECT_DOUBLE_EQ(boosted.moneyPerShot.Value(), c.expected); break;
        case StatType::SPEED: EXPECT_FLOAT_EQ(boosted.speed.Value(), static_cast<float>(c.expected)); break;
        case StatType::ACCURACY: EXPECT_FLOAT_EQ(boosted.accuracy.Value(), static_cast<float>(c.expected)); break;
        case StatType::CRITICAL: EXPECT_FLOAT_EQ(boosted.criticalChance.Value(), static_cast<float>(c.expected)); break;
        }
        EXPECT_EQ(card.HasBoosterBoost[static_cast<std::size_t>(c.stat)], c.flag);
    }
}

TEST_F(StatFormulasTest, OneStatRecomputesOnlyItsCurrentValueButEveryLaterLayer) {
    Map_SO court;
    court.mapMultiplierInitValue = court.mapMultiplierMaxValue = 2.0f;
    Slot_SO slot;
    slot.Map(&court);
    card.Slot(&slot);
    PlayerStatsCalculator calculator(card);
    card.currentStatValues.moneyPerShot.SetValue(500);
    card.statLevelsSo.Speed_ActualLevel(60);

    calculator.CalculateStatValue(StatType::SPEED);
    EXPECT_DOUBLE_EQ(card.currentStatValues.moneyPerShot.Value(), 500) << "money is not recomputed";
    EXPECT_FLOAT_EQ(card.currentStatValues.speed.Value(), 0.5f);
    EXPECT_DOUBLE_EQ(card.finalStatValues.moneyPerShot.Value(), 1000) << "every final value follows";
    EXPECT_DOUBLE_EQ(card.boostedStatValues.moneyPerShot.Value(), 1000);

    card.currentStatValues.accuracy.SetValue(0.8f);
    calculator.CalculateStatValue(static_cast<StatType>(9));
    EXPECT_FLOAT_EQ(card.currentStatValues.accuracy.Value(), 0.8f);
    EXPECT_FLOAT_EQ(card.boostedStatValues.accuracy.Value(), 0.8f);

    card.currentStatValues.criticalChance.SetValue(0.3f);
    card.currentStatValues.moneyPerShot.SetValue(7);
    calculator.CalculateFinalStat(StatType::CRITICAL);
    EXPECT_FLOAT_EQ(card.boostedStatValues.criticalChance.Value(), 0.3f);
    EXPECT_DOUBLE_EQ(card.finalStatValues.moneyPerShot.Value(), 1000) << "only the named final value";
}

TEST_F(StatFormulasTest, MissRadiusShrinksWithAccuracy) {
    EXPECT_FLOAT_EQ(PlayerAccuracyManager::MissRadius(0.0f), 1.1748191f);
    EXPECT_FLOAT_EQ(PlayerAccuracyManager::MissRadius(0.5f), 0.39151636f);
    EXPECT_FLOAT_EQ(PlayerAccuracyManager::MissRadius(1.0f), 0.10713226f);
}

TEST_F(StatFormulasTest, MissOffsetIsOnAHorizontalDiscOfTheDrawnRadius) {
    card.boostedStatValues.accuracy.SetValue(1.0f);
    PlayerAccuracyManager accuracy(card);
    EXPECT_FLOAT_EQ(accuracy.targetAccuracy(), 1.0f);
    engine::ScriptedRandom draws{1.0, 0.0, 0.5, 0.25};
    engine::IRandomSource* previous = engine::Random::SetSource(&draws);
    const engine::Vector3 full = accuracy.GetErrorVectorForShot();
    const engine::Vector3 quarterTurn = accuracy.GetErrorVectorForShot();
    engine::Random::SetSource(previous);

    EXPECT_FLOAT_EQ(full.x, 0.10713226f);
    EXPECT_FLOAT_EQ(full.y, 0.0f);
    EXPECT_FLOAT_EQ(full.z, 0.0f);
    EXPECT_NEAR(quarterTurn.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(quarterTurn.y, 0.0f);
    EXPECT_FLOAT_EQ(quarterTurn.z, -0.05356613f) << "half the radius, turned 90 degrees about up";
}

} // namespace
