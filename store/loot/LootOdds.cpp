/*
 * Works out the percent chance of each card kind and rarity by arithmetic, without drawing
 * anything. ForPack gathers a pack's kind rates, Shares turns them into percentages that add up to
 * 100, and Combine spreads the player and consumable shares over the rarities from RarityOdds,
 * which builds on RollOdds. The fallback for rarities without cards goes through the draw's own
 * GetCardListByRarity, but RollOdds and Shares restate the rules of RandomizeRarity and RollKind,
 * so a change to either roll has to be repeated here.
 */
#include "store/loot/LootOdds.h"

#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_LevelUp_Featured_SO.h"

#include <algorithm>

// Rates 70, 20 and 10 give a total of 100 and a span of 99, so the shares are 69/99, 20/99 and
// 10/99: the first rarity loses the unit below 1, which r never reaches.
RarityFloatDictionary LootOdds::RollOdds(const RarityFloatDictionary& rates) {
    RarityFloatDictionary odds;
    float total = 0;
    for (const auto& [rarity, rate] : rates) total += rate;
    // r is uniform on [1, total]; a rarity wins the part of its (sum before, sum] that lies there.
    const float span = total - 1;
    float sum = 0;
    float given = 0;
    for (const auto& [rarity, rate] : rates) {
        const float low = std::max(sum, 1.0f);
        sum += rate;
        const float share = span > 0 ? std::max(0.0f, std::min(sum, total) - low) / span : 0;
        odds.Set(rarity, share);
        given += share;
    }
    // No winner (a total of 1 or less) answers COMMON.
    if (given < 1) {
        // Float rounding can leave given just under 1 as well, and that tiny remainder then also
        // lands on COMMON.
        const float rest = 1 - given;
        if (float* common = odds.Find(Rarity::COMMON)) *common += rest;
        else odds.Set(Rarity::COMMON, rest);
    }
    return odds;
}

RarityFloatDictionary LootOdds::RarityOdds(const RandomPackContents& pack, bool isPlayer) {
    RarityFloatDictionary odds;
    const RarityCardListDictionary& lists = isPlayer ? pack.playerCards : pack.consumableCards;
    for (const auto& [rarity, chance] : RollOdds(pack.RarityDropRates())) {
        if (chance <= 0) continue;
        const auto* list = RandomCardDraw::GetCardListByRarity(pack, isPlayer, rarity);
        if (!list) continue;
        // The lookup returns only a list, so its rarity is found again by comparing addresses with
        // the pack's own lists. When RARE is empty and EPIC has cards, RARE's chance is booked
        // under EPIC.
        for (const auto& [listRarity, cards] : lists)
            if (&cards == list) {
                const float* present = odds.Find(listRarity);
                // Several rolled rarities can end at the same list, so chances are added up, not
                // overwritten.
                odds.Set(listRarity, (present ? *present : 0) + chance);
            }
    }
    return odds;
}

namespace {
struct KindShares {
    float player = 0, consumable = 0, cash = 0, gold = 0, featured = 0;
};

// The first kind to take x (uniform on [0, 100]) below zero wins; a kind's share is its rate,
// cut at what is left of 100; what no kind takes goes to players.
KindShares Shares(const RandomCardDraw::KindRates& kinds) {
    KindShares shares;
    float left = 100;
    for (const auto& kind : kinds) {
        // Rates 60, 30 and 20 give 60, 30 and 10, with the last cut to what is left; 50 and 30
        // leave 20 for players. A negative rate counts as 0, so left never grows or drops below 0,
        // which std::clamp needs for its bounds.
        const float share = std::clamp(kind.rate, 0.0f, left);
        left -= share;
        switch (kind.type) {
        case CardType::PlayerCard: shares.player += share; break;
        case CardType::ConsumableCard: shares.consumable += share; break;
        case CardType::CashCard: shares.cash += share; break;
        case CardType::GoldCard: shares.gold += share; break;
        case CardType::FEATUREDCARD: shares.featured += share; break;
        }
    }
    shares.player += left;
    return shares;
}

PackOdds Combine(const RandomPackContents& pack, const KindShares& shares) {
    PackOdds odds;
    // A chance from 0 to 1 times a share in percent gives percent of all drawn cards.
    for (const auto& [rarity, chance] : LootOdds::RarityOdds(pack, true)) odds.player.Set(rarity, chance * shares.player);
    for (const auto& [rarity, chance] : LootOdds::RarityOdds(pack, false)) odds.consumable.Set(rarity, chance * shares.consumable);
    odds.cash = shares.cash;
    odds.gold = shares.gold;
    odds.featured = shares.featured;
    return odds;
}
} // namespace

PackOdds LootOdds::ForPack(const Pack_SO_Base& basePack) {
    using RandomCardDraw::KindRates;
    if (const auto* pack = dynamic_cast<const Pack_Random_SO*>(&basePack)) {
        KindRates kinds;
        kinds.Add(pack->containsPlayer, CardType::PlayerCard, pack->playerDropRate)
            .Add(pack->containsConsumable, CardType::ConsumableCard, pack->consumableDropRate)
            .Add(pack->containsCash, CardType::CashCard, pack->cashDropRate)
            .Add(pack->containsHardCurrency, CardType::GoldCard, pack->hardCurrencyDropRate);
        // Featured is added last, so it is the first to lose its share when the rates add up to
        // more than 100.
        if (const auto* featured = dynamic_cast<const Pack_Featured_SO*>(pack)) kinds.Add(true, CardType::FEATUREDCARD, featured->featuredDropRate);
        return Combine(*pack, Shares(kinds));
    }
    if (const auto* pack = dynamic_cast<const Pack_LevelUp_Random_SO*>(&basePack)) {
        KindRates kinds;
        kinds.Add(pack->containsPlayer, CardType::PlayerCard, pack->playerDropRate)
            .Add(pack->containsConsumable, CardType::ConsumableCard, pack->consumableDropRate)
            .Add(pack->containsCashcurrency, CardType::CashCard, pack->cashcurrencyDropRate)
            .Add(pack->containsGoldcurrency, CardType::GoldCard, pack->goldcurrencyDropRate);
        if (const auto* featured = dynamic_cast<const Pack_LevelUp_Featured_SO*>(pack)) kinds.Add(true, CardType::FEATUREDCARD, featured->featuredDropRate);
        return Combine(*pack, Shares(kinds));
    }
    return {};
}
