#pragma once

#include "store/packs/RarityDictionary.h"

class RarityDropRate_LookUp_SO;

// The card counts, kind rates and rarity lists a random draw reads; shared by the store's random
// packs and the level-up random packs, which draw their player and booster cards alike.
class RandomPackContents {
public:
    int minNumberOfCards = 0;
    int maxNumberOfCards = 0;
    // Set at start-up by the card-count multiplier; 0 keeps the authored counts.
    int minNumberOfCardsMultiplied = 0;
    int maxNumberOfCardsMultiplied = 0;
    bool containsPlayer = false;
    bool containsConsumable = false;
    bool rarityByLookUp = false;
    RarityFloatDictionary rarityDropRates;
    const RarityDropRate_LookUp_SO* rarityLookUp = nullptr;
    float playerDropRate = 0;     // percent
    float consumableDropRate = 0; // percent
    RarityCardListDictionary playerCards;
    RarityCardListDictionary consumableCards;

    int MinNumberOfCards() const { return minNumberOfCardsMultiplied != 0 ? minNumberOfCardsMultiplied : minNumberOfCards; }
    int MaxNumberOfCards() const { return maxNumberOfCardsMultiplied != 0 ? maxNumberOfCardsMultiplied : maxNumberOfCards; }
    // The look-up's rates when the pack takes them from it, else the authored ones.
    RarityFloatDictionary RarityDropRates() const;
    RarityFloatDictionary PlayerDropRates() const;
    RarityFloatDictionary ConsumableDropRates() const;

    void SetPlayerDropRate(float rate) { playerDropRate = rate; }
    void SetConsumableDropRate(float rate) { consumableDropRate = rate; }

protected:
    // Both counts become ceiling(authored x multiplier); 0 keeps the authored counts.
    void MultiplyCardCounts(float multiplier);
    // The highest of LEGENDARY, EPIC, RARE that has a rate and a card list (only lists of contained
    // kinds count when onlyContainedKinds), else COMMON.
    Rarity BestRarity(bool onlyContainedKinds) const;
    void AppendPossibleDrawnCards(std::vector<Card_Base_SO*>& cards) const;
};
