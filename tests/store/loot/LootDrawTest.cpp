// The draw steps of the loot rules, each as a table on a small pack, with scripted random values:
// a float range [a, b] takes a + u (b - a), an integer range [a, b) takes a + floor(u (b - a)).
#include "tests/store/loot/LootFixture.h"

#include "core/data/AllPlayerCards_SO.h"
#include "store/loot/CardExtensions.h"
#include "store/loot/FixedPackLoot.h"
#include "store/loot/GetLootFromFeaturedPack.h"
#include "store/loot/GetLootFromLevelUpCurrencyPack.h"
#include "store/loot/GetLootFromLevelUpRandomPack.h"
#include "store/loot/GetLootFromRandomPack.h"
#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"
#include "store/packs/Pack_LevelUp_Random_SO.h"
#include "store/packs/Pack_LiveOps_SO.h"
#include "core/data/Fame_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Subscriptions.h"

#include <vector>

namespace {

using Loot = std::vector<Card_Base_SO*>;

// The rates 50, 30, 10 and 10 give upper bounds of 50, 80, 90 and 100, and a bound belongs to the
// kind below it. So x = 50 is still a player and 51 a consumable; 80 is still a consumable, 85 is
// cash, and 95 and 100 are gold.
TEST_F(LootFixture, TheTypeRollTakesEachContainedKindsRateInOrder) {
    struct Case {
        double u; // x = 100 u
        CardType expected;
    } cases[] = {{0, CardType::PlayerCard},   {0.5, CardType::PlayerCard}, {0.51, CardType::ConsumableCard},
                 {0.8, CardType::ConsumableCard}, {0.85, CardType::CashCard}, {0.95, CardType::GoldCard},
                 {1, CardType::GoldCard}};
    for (const Case& c : cases) {
        Script({c.u});
        EXPECT_EQ(GetLootFromRandomPack().RandomizeCardType(pack), c.expected) << c.u;
    }
    pack.containsPlayer = false; // a kind the pack lacks takes no share
    // x is 25, which would be a player if that share of 50 still counted. Without it the
    // consumables run from 0 to 30 and take the draw.
    Script({0.25});
    EXPECT_EQ(GetLootFromRandomPack().RandomizeCardType(pack), CardType::ConsumableCard);
    pack.cashDropRate = pack.hardCurrencyDropRate = 0; // the others add to 30: x above it has no winner
    Script({0.9});
    // The player kind is the fallback when no share reaches x, even though this pack has
    // containsPlayer off.
    EXPECT_EQ(GetLootFromRandomPack().RandomizeCardType(pack), CardType::PlayerCard);
}

TEST_F(LootFixture, TheRarityRollRunsFromOneToTheTotal) {
    // r = 1 + 99 u over {COMMON 60, RARE 30, EPIC 9, LEGENDARY 1}.
    struct Case {
        double u;
        Rarity expected;
    } cases[] = {{0, Rarity::COMMON},  {0.59, Rarity::COMMON}, {0.61, Rarity::RARE},    {0.89, Rarity::RARE},
                 {0.91, Rarity::EPIC}, {0.985, Rarity::EPIC},  {0.995, Rarity::LEGENDARY}, {1, Rarity::LEGENDARY}};
    // The upper bounds are 60, 90, 99 and 100. 0.59 gives 59.41 and stays common, while 0.61 gives
    // 61.39 and is rare. 0.985 gives 98.515, still epic, and 0.995 gives 99.505, legendary.
    for (const Case& c : cases) {
        Script({c.u});
        EXPECT_EQ(RandomCardDraw::RandomizeRarity(pack.rarityDropRates), c.expected) << c.u;
    }
    // With a total of 0.5 the range runs from 1 down to 0.5, so the middle is 0.75. That lies
    // above the one entry's share, and the result is COMMON although the table has no such entry.
    Script({0.5});
    EXPECT_EQ(RandomCardDraw::RandomizeRarity(RarityFloatDictionary{{{Rarity::RARE, 0.5f}}}), Rarity::COMMON) << "a total below 1";
}

TEST_F(LootFixture, ARarityWithoutCardsFallsToTheNextAndTheSearchEnds) {
    // The expectations compare addresses, so the search must return the pack's own list and not a
    // copy.
    const auto* commons = pack.playerCards.Find(Rarity::COMMON);
    const auto* rares = pack.playerCards.Find(Rarity::RARE);
    struct Case {
        Rarity drawn;
        const std::vector<Card_Base_SO*>* expected;
    } cases[] = {{Rarity::COMMON, commons}, {Rarity::RARE, rares}, {Rarity::EPIC, commons}, {Rarity::LEGENDARY, commons}};
    // EPIC and LEGENDARY have rates but no players. Both end at the commons and not at the rares,
    // so the search goes upward and wraps around to the start instead of stepping down.
    for (const Case& c : cases) EXPECT_EQ(RandomCardDraw::GetCardListByRarity(pack, true, c.drawn), c.expected);

    // With no usable list at any rarity the wrapping search has to stop after one round and return
    // null. Otherwise it would never end.
    pack.consumableCards.entries = {{Rarity::EPIC, {}}}; // an empty list counts as none
    EXPECT_EQ(RandomCardDraw::GetCardListByRarity(pack, false, Rarity::COMMON), nullptr);
    pack.consumableCards.entries.clear();
    EXPECT_EQ(RandomCardDraw::GetCardListByRarity(pack, false, Rarity::RARE), nullptr);
}

TEST_F(LootFixture, AKindWithoutCardsIsSkippedNeverAnEmptyCard) {
    pack.consumableCards.entries.clear();
    pack.minNumberOfCards = pack.maxNumberOfCards = 2;
    // Count, then a booster (x = 60: rarity, no list) and a player (x = 10: rarity, card).
    Script({0, 0.6, 0.5, 0.1, 0, 0});
    const Loot loot = pack.GetLoot();
    EXPECT_EQ(loot, (Loot{&common1})) << "the booster draw is spent";
    // Nothing left over shows that the booster draw read a type and a rarity but no card pick. Nor
    // was a further draw made to bring the loot back up to two cards.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(LootFixture, TheCardPickIsUniformOverTheList) {
    const std::vector<Card_Base_SO*> list = {&common1, &common2, &rare};
    // The index is floor(3u): 0.34 gives 1 and 0.99 gives 2. u = 1 would give 3, one past the end,
    // and must still land on the last card.
    for (const auto& [u, expected] : std::vector<std::pair<double, Card_Base_SO*>>{{0, &common1}, {0.34, &common2}, {0.99, &rare}, {1, &rare}}) {
        Script({u});
        EXPECT_EQ(RandomCardDraw::RandomizeCard(list), expected) << u;
    }
    EXPECT_EQ(RandomCardDraw::RandomizeCard({}), nullptr) << "no draw from an empty list";
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(LootFixture, ANewTeamGetsTheUnlockCopiesOfTheLowestLockedPlayerInPlaceOfDrawnCards) {
    constants->guaranteedPlayerCountForRandomPacks = 1000; // more than the game has unlocked
    constants->cardsNeededForNextStar[0][static_cast<int>(Rarity::COMMON)] = 10;
    common1.lockStatus = LockStatus::LOCKED;
    common2.lockStatus = LockStatus::LOCKED;
    rare.lockStatus = LockStatus::LOCKED;
    pack.minNumberOfCards = 3;
    pack.maxNumberOfCards = 5;
    // The count is 3 + floor(0.5 * 3) = 4, yet five copies come out, because the guarantee is
    // bounded by the pack's maximum and not by the count drawn. One value is enough as no card is
    // drawn after it.
    Script({0.5}); // 4 cards, all taken by the guarantee
    EXPECT_EQ(pack.GetLoot(), Loot(5, &common2)) << "the last locked common of the list, min(10, max 5) copies";

    constants->cardsNeededForNextStar[0][static_cast<int>(Rarity::COMMON)] = 2;
    common2.lockStatus = LockStatus::UNLOCKED;
    // u = 1 gives the maximum of 5 cards. Two are unlock copies of common1, now the one locked
    // common. The other three each read a type (x = 10, player), a rarity and a pick, and index 0
    // is common1 again, so the five equal cards have two different causes.
    Script({1, 0.1, 0, 0, 0.1, 0, 0, 0.1, 0, 0}); // 5 cards: 2 guaranteed, 3 drawn commons
    EXPECT_EQ(pack.GetLoot(), (Loot{&common1, &common1, &common1, &common1, &common1}));

    pack.playerDropRate = 0;
    pack.consumableDropRate = 80;
    // common1 is still locked and the threshold still 1000, so it is the player rate of 0 that
    // turns the guarantee off, although containsPlayer is on. x = 60 falls in the consumables'
    // share of 80 for all three cards.
    Script({0, 0.6, 0, 0, 0.6, 0, 0, 0.6, 0, 0});
    EXPECT_EQ(pack.GetLoot().size(), 3u) << "no guarantee from a pack that draws no players";
}

TEST_F(LootFixture, AGoldCardIsGivenOnceAPackWhileCashRepeats) {
    pack.minNumberOfCards = pack.maxNumberOfCards = 3;
    // The first value sets the count and the other three are type rolls. Cash and gold read no
    // rarity and no pick, because the pack has one card of each.
    Script({0, 0.95, 0.95, 0.85});
    EXPECT_EQ(pack.GetLoot(), (Loot{&gold, &cash})) << "the second gold draw is spent";
    Script({0, 0.85, 0.85, 0.95});
    EXPECT_EQ(pack.GetLoot(), (Loot{&cash, &cash, &gold}));
}

TEST_F(LootFixture, TheFeaturedCardIsAFifthKind) {
    Pack_Featured_SO featured;
    // Copies the shared part of the fixture pack and leaves the featured pack's own fields alone,
    // so those are set afterwards.
    static_cast<Pack_Random_SO&>(featured) = pack;
    // Gold gives up half of its 10 so that the rates still add to 100. The bounds become 50, 80,
    // 90, 95 and 100, and the featured card takes what lies above 95.
    featured.hardCurrencyDropRate = 5;
    featured.featuredDropRate = 5;
    featured.featuredCard = &rare;
    Script({0.96});
    EXPECT_EQ(GetLootFromFeaturedPack().RandomizeCardType(featured), CardType::FEATUREDCARD);
    // Count and type are the whole script: the featured card is given directly, with no rarity
    // roll or pick.
    Script({0, 0.97});
    EXPECT_EQ(featured.GetLoot(), Loot{&rare});
    EXPECT_EQ(featured.GetPossibleCards().back(), &rare) << "the possible cards end with the featured card";
}

TEST_F(LootFixture, LevelUpCurrenciesComeInTheirOrder) {
    Card_CashCurrency_SO levelCash = MakeCard<Card_CashCurrency_SO>(7, Rarity::RARE, "level cash");
    Pack_LevelUp_Random_SO levelUp;
    levelUp.containsCashcurrency = levelUp.containsGoldcurrency = levelUp.giveBothCurrencyIfCurrency = true;
    levelUp.cashcurrencyDropRate = levelUp.goldcurrencyDropRate = 50;
    levelUp.cashCurrency = &levelCash;
    levelUp.goldCurrency = &gold;
    levelUp.minNumberOfCards = levelUp.maxNumberOfCards = 1;

    struct Case {
        double u;
        Loot currencyPack; // drawn first, then the other
        Loot randomPack;   // the other first, then the drawn one
    } cases[] = {{0.2, {&levelCash, &gold}, {&gold, &levelCash}}, {0.8, {&gold, &levelCash}, {&levelCash, &gold}}};
    // With rates of 50 and 50, 0.2 draws cash and 0.8 draws gold. The currency pack reads that one
    // value, while the random pack reads a card count before it, hence the extra 0.
    for (const Case& c : cases) {
        Script({c.u});
        EXPECT_EQ(GetLootFromLevelUpCurrencyPack().GetLoot(levelUp), c.currencyPack) << c.u;
        Script({0, c.u});
        EXPECT_EQ(GetLootFromLevelUpRandomPack().GetLoot(levelUp), c.randomPack) << c.u;
    }
    levelUp.giveBothCurrencyIfCurrency = false;
    Script({0.8});
    EXPECT_EQ(GetLootFromLevelUpCurrencyPack().GetLoot(levelUp), Loot{&gold});
    // A pack of another type gives an empty loot before reading a random value; none is scripted
    // for this call.
    EXPECT_EQ(GetLootFromLevelUpCurrencyPack().GetLoot(pack), Loot{}) << "not a level-up currency pack";
}

TEST_F(LootFixture, FixedPacksListTheirEntriesAndSkipCountsOfZeroOrLess) {
    Pack_LevelUp_Guaranteed_SO guaranteed;
    guaranteed.cards = {{&common1, 2}, {&booster, 0}, {&gold, -1}, {&cash, 1}};
    EXPECT_EQ(guaranteed.GetLoot(), (Loot{&common1, &common1, &cash}));
    // The possible cards name common1 once although the loot holds two copies. Entries with a
    // count of 0 or -1 are missing from both lists.
    EXPECT_EQ(guaranteed.GetPossibleCards(), (Loot{&common1, &cash}));

    Pack_LiveOps_SO liveOps;
    liveOps.cards = {{&rare, 2}, {&common1, 0}};
    liveOps.cashCurrencyCard = &cash;
    liveOps.goldCurrencyCard = &gold;
    EXPECT_EQ(liveOps.GetLoot(), (Loot{&rare, &rare, &gold, &cash})) << "the loot ends with gold, then cash";
    // common1 stays in this list in spite of its count of 0, unlike in the guaranteed level-up
    // pack above, whose possible cards leave such entries out.
    EXPECT_EQ(liveOps.GetPossibleCards(), (Loot{&rare, &common1, &cash, &gold})) << "the possible cards with cash, then gold";
    liveOps.goldCurrencyCard = nullptr; // an unknown remote id
    // A missing currency card is left out, so the loot never holds a null entry for it.
    EXPECT_EQ(liveOps.GetLoot(), (Loot{&rare, &rare, &cash}));
}

TEST_F(LootFixture, TheCardCountMultiplierRoundsUpAndZeroKeepsTheAuthoredCounts) {
    pack.minNumberOfCards = 3;
    pack.maxNumberOfCards = 5;
    // 3 * 1.5 = 4.5 becomes 5 and 5 * 1.5 = 7.5 becomes 8. The factor is applied when the counts
    // are read and the authored fields stay as they are, which is why 0 can bring back 3 and 5.
    pack.SetCardCountMultiplier(1.5f);
    EXPECT_EQ(pack.MinNumberOfCards(), 5);
    EXPECT_EQ(pack.MaxNumberOfCards(), 8);
    pack.SetCardCountMultiplier(0);
    EXPECT_EQ(pack.MinNumberOfCards(), 3);
    EXPECT_EQ(pack.MaxNumberOfCards(), 5);
}

TEST_F(LootFixture, CardListsFilterAndSortByRarity) {
    const Loot cards = {&common1, &booster, &rare, &common2, &cash};
    const auto players = CardExtensions::GetTypeList<Card_Player_SO>(cards);
    EXPECT_EQ(players, (std::vector<Card_Player_SO*>{&common1, &rare, &common2}));
    // The highest rarity comes first. common1 and common2 are equal in rarity and keep their order
    // from the input, which a sort that is not stable would not promise.
    EXPECT_EQ(CardExtensions::SortByRarity(players), (std::vector<Card_Player_SO*>{&rare, &common1, &common2})) << "stable";
}

TEST_F(LootFixture, AMilestonePackIsACardSourceUntilItsTierIsPassed) {
    Pack_LevelUp_Guaranteed_SO milestone;
    milestone.packLevel = 5;
    Fame_SO fame;
    engine::Subscriptions provider;
    // The pack asks for the player's level through this event, so a listener has to answer it. It
    // returns the address of fame, and the level set in each pass is therefore the one the pack
    // sees. A level equal to packLevel still counts as available.
    provider.Add(EventManager::OnGetPlayerLevel, &fame, [&fame]() { return &fame; });
    for (const auto& [level, available] : std::vector<std::pair<int, bool>>{{1, true}, {5, true}, {6, false}}) {
        fame.fameLevel = level;
        EXPECT_EQ(milestone.IsResourceAvailable(), available) << level;
    }
    EXPECT_EQ(milestone.GetLocationType(), ResourceLocationType::Level);
}

} // namespace
