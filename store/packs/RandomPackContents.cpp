/*
 * Turns the authored counts, rates and card lists into the values a draw reads. Rates are returned
 * as new dictionaries, so scaling them for one kind of card leaves the authored ones unchanged.
 */
#include "store/packs/RandomPackContents.h"

#include "core/text/VDebug.h"
#include "store/packs/RarityDropRate_LookUp_SO.h"

#include <cmath>

RarityFloatDictionary RandomPackContents::RarityDropRates() const {
    // The flag alone is not enough: without a look-up the authored rates are used. A ratio of 1
    // leaves the look-up's rates unscaled.
    return rarityByLookUp && rarityLookUp ? rarityLookUp->getDropRate(1) : rarityDropRates;
}

namespace {
RarityFloatDictionary Scaled(const RarityDropRate_LookUp_SO* lookUp, const RarityFloatDictionary& authored, float ratio) {
    if (lookUp) return lookUp->getDropRate(ratio);
    RarityFloatDictionary result = authored;
    for (auto& [rarity, rate] : result.entries) rate *= ratio;
    return result;
}
} // namespace

// Without a look-up, authored rates of 70 and 30 and a playerDropRate of 40 give the ratio 0.4 and
// the result 28 and 12.
RarityFloatDictionary RandomPackContents::PlayerDropRates() const { return Scaled(rarityLookUp, rarityDropRates, playerDropRate / 100); }

RarityFloatDictionary RandomPackContents::ConsumableDropRates() const {
    return Scaled(rarityLookUp, rarityDropRates, consumableDropRate / 100);
}

void RandomPackContents::MultiplyCardCounts(float multiplier) {
    // Starts from the authored count, so repeated calls do not compound. Rounding up turns 3 cards
    // at 1.5 into 5.
    minNumberOfCardsMultiplied = static_cast<int>(std::ceil(static_cast<float>(minNumberOfCards) * multiplier));
    maxNumberOfCardsMultiplied = static_cast<int>(std::ceil(static_cast<float>(maxNumberOfCards) * multiplier));
}

Rarity RandomPackContents::BestRarity(bool onlyContainedKinds) const {
    const RarityFloatDictionary rates = RarityDropRates();
    // A rarity needs a rate entry, even one of 0, and a non-empty list of at least one admitted
    // kind.
    const auto hasCards = [&](Rarity rarity) {
        const auto listed = [rarity](const RarityCardListDictionary& lists) {
            const auto* list = lists.Find(rarity);
            return list && !list->empty();
        };
        const bool player = (!onlyContainedKinds || containsPlayer) && listed(playerCards);
        const bool consumable = (!onlyContainedKinds || containsConsumable) && listed(consumableCards);
        return rates.Contains(rarity) && (player || consumable);
    };
    // Goes from the best rarity down, so the first hit is the answer.
    for (Rarity rarity : {Rarity::LEGENDARY, Rarity::EPIC, Rarity::RARE})
        if (hasCards(rarity)) return rarity;
    if (!hasCards(Rarity::COMMON)) VDebug::LogError("paketin drop oranı yok !!!", true);
    return Rarity::COMMON;
}

void RandomPackContents::AppendPossibleDrawnCards(std::vector<Card_Base_SO*>& cards) const {
    const auto append = [&cards](const RarityCardListDictionary& lists) {
        for (const auto& [rarity, list] : lists) cards.insert(cards.end(), list.begin(), list.end());
    };
    if (containsPlayer) append(playerCards);
    if (containsConsumable) append(consumableCards);
}
