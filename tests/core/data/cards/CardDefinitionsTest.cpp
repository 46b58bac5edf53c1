#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/data/Stats_SO.h"

#include <gtest/gtest.h>

namespace {

// Constant tables set for the case and restored afterwards (they are shared by every test).
struct ConstantsFixture : ::testing::Test {
    GameContstansHolder_SO& constants = (ShippedContent::Use(), GameContstansHolder_SO::Instance());
    RarityTable<int> savedStarCounts = constants.starCounts;
    StarRarityTable savedCards = constants.cardsNeededForNextStar;
    std::map<int, int> savedSubLevels = constants.courtMaxLevelSubLevels;

    void TearDown() override {
        constants.starCounts = savedStarCounts;
        constants.cardsNeededForNextStar = savedCards;
        constants.courtMaxLevelSubLevels = savedSubLevels;
    }
};

void SetStats(Stats_SO& stats, double money, float speed, float accuracy, float critical) {
    stats.moneyPerShot.SetValue(money);
    stats.speed.SetValue(speed);
    stats.accuracy.SetValue(accuracy);
    stats.criticalChance.SetValue(critical);
}

TEST(StatsTest, IncomeAndXpCountCriticalShotsAsScored) {
    Stats_SO stats;
    SetStats(stats, 100, 2, 0.5f, 0.1f);
    EXPECT_NEAR(stats.GetIncomePerSecond(2), 32.5, 1e-5);
    EXPECT_NEAR(stats.GetIncomePerMinute(2), 1950, 1e-3);
    EXPECT_NEAR(stats.GetXpPerSecond(2), 0.325, 1e-7);
    // All critical: every shot scores even at accuracy 0.
    SetStats(stats, 10, 1, 0, 1);
    EXPECT_NEAR(stats.GetIncomePerSecond(3), 30, 1e-9);
}

using CardPlayerTest = ConstantsFixture;

TEST_F(CardPlayerTest, StarUpReadsCountCumulativeCardsAndStopAtTheTopStar) {
    constants.starCounts[Rarity::RARE] = 3;
    constants.cardsNeededForNextStar[1][static_cast<int>(Rarity::RARE)] = 10;
    Card_Player_SO card;
    card.rarity = Rarity::RARE;
    card.starLevel.SetValue(1);
    card.cardCount.SetValue(7);
    EXPECT_EQ(card.StarUpRequiredCardCount(), 3);
    EXPECT_FALSE(card.IsStarUpReady());
    card.cardCount.SetValue(12);
    EXPECT_EQ(card.StarUpRequiredCardCount(), -2);
    EXPECT_TRUE(card.IsStarUpReady());
    card.starLevel.SetValue(3);
    EXPECT_TRUE(card.HasMaxStar());
    EXPECT_EQ(card.StarUpRequiredCardCount(), 0);
    EXPECT_FALSE(card.IsStarUpReady());
}

TEST_F(CardPlayerTest, UnlockedAtThisOpeningWhenTheNewCardsCrossedTheUnlockCount) {
    constants.cardsNeededForNextStar[0][0] = 5;
    Card_Player_SO card;
    card.lockStatus = LockStatus::UNLOCKED;
    card.cardCount.SetValue(6);
    card.newCardCountAtLastOpen = 2; // 4 before: below 5
    EXPECT_TRUE(card.IsUnlockedAtThisPackOpening());
    card.newCardCountAtLastOpen = 1; // 5 before: already unlocked
    EXPECT_FALSE(card.IsUnlockedAtThisPackOpening());
}

TEST_F(CardPlayerTest, StatUpgradeStateFollowsLevelsSubLevelsAndStar) {
    constants.starCounts[Rarity::EPIC] = 5;
    struct Case {
        int star, level, subLevel;
        PlayerUpgradeAvailableState expected;
    };
    const Case cases[] = {
        {5, 4, 10, PlayerUpgradeAvailableState::NotAvailableMaxedOut},
        {4, 4, 10, PlayerUpgradeAvailableState::NotAvailableRequireStarUp},
        {5, 4, 9, PlayerUpgradeAvailableState::Available},  // one sub-level short
        {5, 3, 10, PlayerUpgradeAvailableState::Available}, // a level short, sub-level at its top
    };
    for (const auto& c : cases) {
        Card_Player_SO card;
        card.rarity = Rarity::EPIC;
        card.starLevel.SetValue(c.star);
        card.statMaxLevelsSo.accuracy_Level.SetValue(4);
        card.statMaxLevelsSo.accuracy_SubLevel.SetValue(10);
        card.statLevelsSo.accuracy_Level.SetValue(c.level);
        card.statLevelsSo.accuracy_SubLevel.SetValue(c.subLevel);
        EXPECT_EQ(card.GetStatUpgradeState(StatType::ACCURACY), c.expected) << c.star << " " << c.level << " " << c.subLevel;
        // The other stats stand at 1/1 below maxima of 0: maxed, never confused with accuracy.
        EXPECT_NE(card.GetStatUpgradeState(StatType::SPEED), PlayerUpgradeAvailableState::Available);
    }
    Card_Player_SO card;
    EXPECT_EQ(card.GetStatUpgradeState(static_cast<StatType>(7)), PlayerUpgradeAvailableState::Available);
}

TEST(CardTest, LevelIsTheActualLevelsMinusThree) {
    Card_Player_SO card;
    EXPECT_EQ(card.Level(), 1);
    card.statLevelsSo.moneyPerShot_ActualLevel = 5;
    card.statLevelsSo.speed_ActualLevel = 3;
    card.statLevelsSo.accuracy_ActualLevel = 2;
    EXPECT_EQ(card.Level(), 8);
}

TEST(CardTest, SeenClearsBothNewCardCountersNotSeenKeepsThem) {
    Card_Booster_SO card;
    card.newCardCount = 3;
    card.newCardCountAtLastOpen = 2;
    card.NewCardIconSeenStatus(SeenStatus::Not_Seen);
    EXPECT_EQ(card.newCardCount, 3);
    EXPECT_EQ(card.newCardCountAtLastOpen, 2);
    card.NewCardIconSeenStatus(SeenStatus::Seen);
    EXPECT_EQ(card.newCardCount, 0);
    EXPECT_EQ(card.newCardCountAtLastOpen, 0);
}

TEST(CardTest, PlayerResetClearsFlagsAndSeatButKeepsTheOpeningCount) {
    Card_Player_SO card;
    Slot_SO slot;
    card.slot = &slot;
    card.HasBoosterBoost[2] = true;
    card.HasMapPassiveAbility[0] = true;
    card.newCardCountAtLastOpen = 4;
    card.SetToDefaultValues();
    EXPECT_EQ(card.slot, nullptr);
    EXPECT_EQ(card.HasBoosterBoost, Card_Player_SO::StatFlags{});
    EXPECT_EQ(card.HasMapPassiveAbility, Card_Player_SO::StatFlags{});
    EXPECT_EQ(card.newCardCountAtLastOpen, 4);
    EXPECT_EQ(card.type(), CardType::PlayerCard);
    card.type(CardType::GoldCard); // stored, but the kind answers with its own
    EXPECT_EQ(card.type(), CardType::PlayerCard);
}

TEST(SlotTest, AssigningNoneKeepsTheSavedId) {
    Slot_SO slot;
    EXPECT_EQ(slot.assignedPlayerId, -1);
    Card_Player_SO card;
    card.id = 43;
    slot.AssignedPlayer(&card);
    EXPECT_EQ(slot.assignedPlayerId, 43);
    slot.AssignedPlayer(nullptr);
    EXPECT_EQ(slot.AssignedPlayer(), nullptr);
    EXPECT_EQ(slot.assignedPlayerId, 43);
}

using MapTest = ConstantsFixture;

TEST_F(MapTest, CourtMultiplierClimbsOneStepPerSubLevelFromInitToMax) {
    constants.courtMaxLevelSubLevels = {{1, 10}, {2, 10}, {3, 10}};
    Map_SO court;
    court.mapMultiplierInitValue = 1.0f;
    court.mapMultiplierMaxValue = 2.5f;
    EXPECT_EQ(court.CourtTotalUpgrades(), 87);
    EXPECT_FLOAT_EQ(court.MapMultiplierStep(), 1.5f / 87);
    EXPECT_FLOAT_EQ(court.CourtMultiplier(), 1.0f);
    court.upgradeLevels.floorLevel.SetValue(2);
    court.upgradeLevels.floorSubLevel.SetValue(4);
    EXPECT_EQ(court.upgradeLevels.GetTotalLevelByUpgradeType(MapUpgradeType::FLOOR), 14);
    EXPECT_FLOAT_EQ(court.MapCurrentLevel(), 16);
    EXPECT_FLOAT_EQ(court.CourtMultiplier(), 1.0f + 13 * 1.5f / 87);
    for (auto* level : {&court.upgradeLevels.floorLevel, &court.upgradeLevels.spectatorLevel, &court.upgradeLevels.hoopLevel}) level->SetValue(3);
    for (auto* sub : {&court.upgradeLevels.floorSubLevel, &court.upgradeLevels.spectatorSubLevel, &court.upgradeLevels.hoopSubLevel}) sub->SetValue(10);
    EXPECT_FLOAT_EQ(court.CourtMultiplier(), 2.5f);
}

TEST_F(MapTest, UpgradeLevelReadsByPart) {
    constants.courtMaxLevelSubLevels = {{1, 10}, {2, 15}, {3, 20}};
    Map_UpgradeLevels_SO levels;
    levels.hoopLevel.SetValue(3);
    levels.hoopSubLevel.SetValue(2);
    EXPECT_EQ(levels.GetTotalLevelByUpgradeType(MapUpgradeType::HOOP), 27);
    EXPECT_EQ(levels.GetTotalLevelByUpgradeType(MapUpgradeType::SPECTATOR), 1);
    EXPECT_EQ(levels.GetLevelByUpgradeType(MapUpgradeType::HOOP), &levels.hoopLevel);
    EXPECT_EQ(levels.GetSubLevelByUpgradeType(MapUpgradeType::FLOOR), &levels.floorSubLevel);
    EXPECT_EQ(levels.GetLevelByUpgradeType(static_cast<MapUpgradeType>(3)), nullptr);
    EXPECT_THROW(levels.GetTotalLevelByUpgradeType(static_cast<MapUpgradeType>(3)), std::invalid_argument);
}

TEST(MapCourtTest, SpectatorIsAvailableWhileItsSubLevelIsBelowTheTopEvenAtTheTopLevel) {
    Map_SO court;
    court.upgradeMaxLevels.spectatorLevel.SetValue(5);
    court.upgradeMaxLevels.spectatorSubLevel.SetValue(30);
    court.upgradeLevels.spectatorLevel.SetValue(5);
    court.upgradeLevels.spectatorSubLevel.SetValue(29);
    EXPECT_EQ(court.GetStatUpgradeState(MapUpgradeType::SPECTATOR), MapUpgradeAvailableState::Available);
    court.upgradeLevels.spectatorSubLevel.SetValue(30);
    EXPECT_EQ(court.GetStatUpgradeState(MapUpgradeType::SPECTATOR), MapUpgradeAvailableState::NotAvailableMaxedOut);
}

TEST(MapCourtTest, IncomeSumsTheSeatedPlayersOfEachTable) {
    Map_SO court;
    Slot_SO slots[3];
    for (auto& slot : slots) court.slots.push_back(&slot);
    EXPECT_EQ(court.BaseIncomePerSecond(2), 0);
    EXPECT_EQ(court.FinalIncomePerSecond(2), 0);
    EXPECT_EQ(court.BoostedIncomePerSecond(2), 0);
    Card_Player_SO a, b;
    for (auto* card : {&a, &b}) {
        SetStats(card->currentStatValues, 10, 1, 1, 0);
        SetStats(card->finalStatValues, 20, 1, 1, 0);
        SetStats(card->boostedStatValues, 40, 1, 1, 0);
    }
    slots[0].AssignedPlayer(&a);
    slots[2].AssignedPlayer(&b);
    EXPECT_DOUBLE_EQ(court.BaseIncomePerSecond(2), 20);
    EXPECT_DOUBLE_EQ(court.FinalIncomePerSecond(2), 40);
    EXPECT_DOUBLE_EQ(court.BoostedIncomePerSecond(2), 80);
}

} // namespace
