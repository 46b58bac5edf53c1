// The guaranteed-in-X pack: its counter through the opener, its best-rarity card, and that the
// replacement never takes a new team's guaranteed copies nor leaves an empty card.
#include "tests/store/loot/LootFixture.h"

#include "core/events/EventManager.h"
#include "engine/core/Scene.h"
#include "store/PackOpener.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"

#include <algorithm>
#include <vector>

namespace {

using Loot = std::vector<Card_Base_SO*>;

struct GuaranteedPackTest : LootFixture {
    Pack_Random_GuaranteedInX_SO guaranteed;
    engine::Scene scene;
    PackOpener& opener = scene.CreateGameObject("opener").AddComponent<PackOpener>();
    engine::Subscriptions listeners;

    void SetUp() override {
        LootFixture::SetUp();
        static_cast<Pack_Random_SO&>(guaranteed) = pack;
        guaranteed.containsConsumable = guaranteed.containsCash = guaranteed.containsHardCurrency = false;
        guaranteed.playerDropRate = 100;
        guaranteed.rarityDropRates.entries = {{Rarity::COMMON, 99}, {Rarity::RARE, 1}};
        guaranteed.minNumberOfCards = guaranteed.maxNumberOfCards = 2;
        opener.Init();
        // The opener's grant goes to the players and boosters managers; none run here.
        listeners.Add(EventManager::OnIncreasePlayerCardAmountByLoot, this, [](Card_Player_SO*) {});
        listeners.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, this, [](Card_Booster_SO*) {});
    }
};

TEST_F(GuaranteedPackTest, EveryGuaranteeAtEachPlusOneOpeningHoldsTheBestRarity) {
    engine::SystemRandom seeded(7);
    engine::Random::SetSource(&seeded);
    Pack_Random_GuaranteedInX_SO other = guaranteed; // a second pack keeps a counter of its own
    guaranteed.guaranteeAtEach = 4;
    other.guaranteeAtEach = 2;
    std::vector<int> counters, otherCounters;
    int unguaranteedWithoutRare = 0;
    Loot loot;
    listeners.Add(EventManager::OnPackOpeningLootDecided, &loot, [&loot](std::vector<Card_Base_SO*> distinct) { loot = distinct; });
    for (int opening = 0; opening < 30; ++opening) {
        const bool due = guaranteed.IsGuaranteeNow();
        counters.push_back(guaranteed.currentGuaranteeCounter);
        EventManager::OpenPack(&guaranteed);
        const bool hasRare = std::find(loot.begin(), loot.end(), &rare) != loot.end();
        if (due) EXPECT_TRUE(hasRare) << "opening " << opening;
        else unguaranteedWithoutRare += hasRare ? 0 : 1;
        if (opening < 4) {
            otherCounters.push_back(other.currentGuaranteeCounter);
            EventManager::OpenPack(&other);
        }
    }
    EXPECT_EQ(std::vector<int>(counters.begin(), counters.begin() + 7), (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(otherCounters, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_GT(unguaranteedWithoutRare, 15) << "a rare is the guarantee's doing, not the rates'";
}

TEST_F(GuaranteedPackTest, TheReplacementLeavesTheGuaranteedCopiesAndTakesTheFirstDrawnCard) {
    constants->guaranteedPlayerCountForRandomPacks = 1000;
    constants->cardsNeededForNextStar[0][static_cast<int>(Rarity::COMMON)] = 2;
    common1.lockStatus = LockStatus::LOCKED;
    common2.lockStatus = LockStatus::UNLOCKED;
    guaranteed.guaranteeAtEach = 0; // every opening is guaranteed
    guaranteed.minNumberOfCards = guaranteed.maxNumberOfCards = 3;
    // Count, one drawn common (type, rarity, card), then the best card: type roll and pick.
    Script({0, 0, 0, 0.6, 0, 0});
    EXPECT_EQ(guaranteed.GetLoot(), (Loot{&common1, &common1, &rare}));

    guaranteed.minNumberOfCards = guaranteed.maxNumberOfCards = 2; // nothing drawn: the best card is added
    Script({0, 0, 0});
    EXPECT_EQ(guaranteed.GetLoot(), (Loot{&common1, &common1, &rare}));
}

TEST_F(GuaranteedPackTest, NoBestCardLeavesTheLootAsDrawn) {
    // Best is EPIC through the booster list, but the fresh type roll asks for a player.
    Card_Booster_SO epicBooster = MakeCard<Card_Booster_SO>(9, Rarity::EPIC, "epic booster");
    guaranteed.containsConsumable = true;
    guaranteed.playerDropRate = 50;
    guaranteed.consumableDropRate = 50;
    guaranteed.rarityDropRates.entries = {{Rarity::COMMON, 99}, {Rarity::EPIC, 1}};
    guaranteed.consumableCards.entries = {{Rarity::COMMON, {&booster}}, {Rarity::EPIC, {&epicBooster}}};
    guaranteed.guaranteeAtEach = 0;
    ASSERT_EQ(guaranteed.GetBestRarity(), Rarity::EPIC);
    Script({0, 0, 0, 0, 0, 0, 0, 0});
    const Loot loot = guaranteed.GetLoot();
    EXPECT_EQ(loot, (Loot{&common1, &common1}));
}

} // namespace
