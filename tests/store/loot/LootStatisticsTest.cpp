// Over many seeded draws the rarities a pack gives match the authored rates, and match exactly
// the odds the drop-rate panel is given.
#include "tests/store/loot/LootFixture.h"

#include "store/loot/LootOdds.h"

#include <map>

namespace {

struct LootStatisticsTest : LootFixture {
    Card_Player_SO epic = MakeCard<Card_Player_SO>(10, Rarity::EPIC, "epic");
    Card_Player_SO legendary = MakeCard<Card_Player_SO>(11, Rarity::LEGENDARY, "legendary");
    static constexpr int kCards = 40000;

    // Percent of drawn player cards per rarity.
    std::map<Rarity, double> DrawPlayerRarities() {
        engine::SystemRandom seeded(20261229);
        engine::Random::SetSource(&seeded);
        std::map<Rarity, double> share;
        for (int i = 0; i < kCards; ++i)
            for (Card_Base_SO* card : pack.GetLoot()) share[card->rarity] += 100.0 / kCards;
        engine::Random::SetSource(&random);
        return share;
    }
};

TEST_F(LootStatisticsTest, DrawnRaritiesFollowTheAuthoredRatesAndTheShownOdds) {
    // Tolerance: 0.8 points, about four standard deviations of a share near 30 % over 40000 cards.
    constexpr double kTolerance = 0.8;
    pack.containsConsumable = pack.containsCash = pack.containsHardCurrency = false;
    pack.playerDropRate = 100;
    pack.playerCards.entries = {{Rarity::COMMON, {&common1}}, {Rarity::RARE, {&rare}}, {Rarity::EPIC, {&epic}}, {Rarity::LEGENDARY, {&legendary}}};
    auto drawn = DrawPlayerRarities();
    const PackOdds odds = LootOdds::ForPack(pack);
    for (const auto& [rarity, authored] : pack.rarityDropRates) {
        EXPECT_NEAR(drawn[rarity], authored, kTolerance) << static_cast<int>(rarity);
        EXPECT_NEAR(drawn[rarity], *odds.player.Find(rarity), kTolerance) << static_cast<int>(rarity);
    }

    // Without epic and legendary lists both fall to common; the odds say so too.
    pack.playerCards.entries = {{Rarity::COMMON, {&common1}}, {Rarity::RARE, {&rare}}};
    drawn = DrawPlayerRarities();
    const PackOdds fallen = LootOdds::ForPack(pack);
    ASSERT_EQ(fallen.player.entries.size(), 2u);
    EXPECT_NEAR(*fallen.player.Find(Rarity::COMMON), 100.0 * 69 / 99, 0.01);
    EXPECT_NEAR(drawn[Rarity::COMMON], *fallen.player.Find(Rarity::COMMON), kTolerance);
    EXPECT_NEAR(drawn[Rarity::RARE], *fallen.player.Find(Rarity::RARE), kTolerance);
}

TEST_F(LootStatisticsTest, TheOddsSplitTheKindsAsTheTypeRollDoes) {
    const PackOdds odds = LootOdds::ForPack(pack);
    EXPECT_FLOAT_EQ(odds.cash, 10);
    EXPECT_FLOAT_EQ(odds.gold, 10);
    float players = 0;
    for (const auto& [rarity, chance] : odds.player) players += chance;
    EXPECT_NEAR(players, 50, 0.01);
    ASSERT_EQ(odds.consumable.entries.size(), 1u) << "every booster rarity falls to the common list";
    EXPECT_NEAR(*odds.consumable.Find(Rarity::COMMON), 30, 0.01);

    pack.cashDropRate = 0; // 10 points no kind takes: the roll answers a player
    float shortfall = 0;
    for (const auto& [rarity, chance] : LootOdds::ForPack(pack).player) shortfall += chance;
    EXPECT_NEAR(shortfall, 60, 0.01);
}

} // namespace
