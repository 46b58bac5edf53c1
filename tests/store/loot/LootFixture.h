/*
 * Gives each draw test a pack whose rates and cards are known, and replaces the random source so
 * that every roll is chosen by the test. SetUp fills the pack and saves the shared state it
 * changes, and TearDown puts that state back. A test adjusts the pack, calls Script with the
 * values in the order the draws will read them, and then asks for the loot. A derived fixture with
 * its own SetUp has to call this one first.
 */
#pragma once

// A small pack of hand-made cards for the draw tests: two common players and a rare one, one
// common booster, a cash and a gold card; the draws read a scripted random source.
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/platform/Random.h"
#include "store/packs/Pack_Random_SO.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

template <typename T>
T MakeCard(int id, Rarity rarity, const std::string& name) {
    T card;
    card.id = id;
    card.rarity = rarity;
    card.card_Name = name;
    return card;
}

struct LootFixture : ::testing::Test {
    // The pack's lists hold plain pointers to these members, so the cards live as long as the
    // fixture.
    Card_Player_SO common1 = MakeCard<Card_Player_SO>(1, Rarity::COMMON, "common1");
    Card_Player_SO common2 = MakeCard<Card_Player_SO>(2, Rarity::COMMON, "common2");
    Card_Player_SO rare = MakeCard<Card_Player_SO>(3, Rarity::RARE, "rare");
    Card_Booster_SO booster = MakeCard<Card_Booster_SO>(4, Rarity::COMMON, "booster");
    Card_CashCurrency_SO cash = MakeCard<Card_CashCurrency_SO>(5, Rarity::COMMON, "cash");
    Card_GoldCurrency_SO gold = MakeCard<Card_GoldCurrency_SO>(6, Rarity::COMMON, "gold");
    Pack_Random_SO pack;

    engine::ScriptedRandom random;
    engine::IRandomSource* previousRandom = nullptr;
    GameContstansHolder_SO* constants = nullptr;
    int previousThreshold = 0;
    StarRarityTable previousCounts{};

    void SetUp() override {
        ShippedContent::Use();
        constants = &GameContstansHolder_SO::Instance();
        // The constants are one shared object, so both values that tests change are saved before
        // the first change.
        previousThreshold = constants->guaranteedPlayerCountForRandomPacks;
        previousCounts = constants->cardsNeededForNextStar;
        constants->guaranteedPlayerCountForRandomPacks = 0; // no new-team guarantee unless a test asks
        // Keeps the source that was installed before. TearDown must put it back, because random is
        // destroyed with the fixture and would leave a dangling pointer behind.
        previousRandom = engine::Random::SetSource(&random);
        gold.goldAmount = 10;

        pack.name = "fixture";
        pack.minNumberOfCards = 1;
        pack.maxNumberOfCards = 1;
        pack.containsPlayer = pack.containsConsumable = pack.containsCash = pack.containsHardCurrency = true;
        // The four rates add to 100, so a type roll of u can be read directly as 100 u percent.
        pack.playerDropRate = 50;
        pack.consumableDropRate = 30;
        pack.cashDropRate = 10;
        pack.hardCurrencyDropRate = 10;
        // EPIC and LEGENDARY can be rolled but have no cards below, which exercises the search for
        // another rarity.
        pack.rarityDropRates.entries = {{Rarity::COMMON, 60}, {Rarity::RARE, 30}, {Rarity::EPIC, 9}, {Rarity::LEGENDARY, 1}};
        pack.playerCards.entries = {{Rarity::COMMON, {&common1, &common2}}, {Rarity::RARE, {&rare}}};
        pack.consumableCards.entries = {{Rarity::COMMON, {&booster}}};
        pack.cashCard = &cash;
        pack.hardCurrencyCard = &gold;
    }
    void TearDown() override {
        engine::Random::SetSource(previousRandom);
        constants->guaranteedPlayerCountForRandomPacks = previousThreshold;
        constants->cardsNeededForNextStar = previousCounts;
    }
    // Adds to what is already queued and clears nothing, so values left by an earlier script would
    // be read first.
    void Script(std::initializer_list<double> values) {
        for (double value : values) random.Push(value);
    }
};
