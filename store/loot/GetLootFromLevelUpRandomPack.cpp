/*
 * Draws milestone random packs, with or without a featured card. GetLoot rolls a card count and
 * calls the virtual GetCard for each, which first rolls a kind and then picks a card of it. The
 * featured class overrides only those two steps and reuses the loop. The draws keep no record of
 * earlier ones, so the same card can come up repeatedly.
 */
#include "store/loot/GetLootFromLevelUpRandomPack.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "engine/platform/Random.h"
#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_LevelUp_Featured_SO.h"

std::vector<Card_Base_SO*> GetLootFromLevelUpRandomPack::GetLoot(const Pack_SO_Base& basePack) const {
    const auto& pack = static_cast<const Pack_LevelUp_Random_SO&>(basePack);
    std::vector<Card_Base_SO*> loot;
    const int count = engine::Random::Range(pack.MinNumberOfCards(), pack.MaxNumberOfCards() + 1);
    for (int i = 0; i < count; ++i) {
        Card_Base_SO* card = GetCard(pack);
        // An empty draw is not rolled again, so the loot can hold fewer cards than the count.
        if (!card) continue;
        if (pack.giveBothCurrencyIfCurrency) {
            // The companion currency is an extra that does not use up a draw: a count of 3 with
            // one cash draw can give 4 entries. The test looks at the card's own type, not the
            // rolled kind, so a featured card that is a currency brings its companion too.
            if (card->type() == CardType::CashCard && pack.containsGoldcurrency && pack.goldCurrency) loot.push_back(pack.goldCurrency);
            if (card->type() == CardType::GoldCard && pack.containsCashcurrency && pack.cashCurrency) loot.push_back(pack.cashCurrency);
        }
        loot.push_back(card);
    }
    return loot;
}

Card_Base_SO* GetLootFromLevelUpRandomPack::GetCard(const Pack_LevelUp_Random_SO& pack) const {
    const CardType type = RandomizeCardType(pack);
    switch (type) {
    case CardType::PlayerCard:
    case CardType::ConsumableCard: return RandomCardDraw::DrawCardOfKind(pack, type == CardType::PlayerCard);
    case CardType::CashCard: return pack.cashCurrency;
    // Gold is also the answer for a rolled kind that has no case here.
    default: return pack.goldCurrency;
    }
}

CardType GetLootFromLevelUpRandomPack::RandomizeCardType(const Pack_LevelUp_Random_SO& pack) const {
    return RandomCardDraw::RollKind(RandomCardDraw::KindRates()
                                        .Add(pack.containsPlayer, CardType::PlayerCard, pack.playerDropRate)
                                        .Add(pack.containsConsumable, CardType::ConsumableCard, pack.consumableDropRate)
                                        .Add(pack.containsCashcurrency, CardType::CashCard, pack.cashcurrencyDropRate)
                                        .Add(pack.containsGoldcurrency, CardType::GoldCard, pack.goldcurrencyDropRate));
}

// Unlike the base version, each kind has its own case, and a kind outside the five gives null,
// which GetLoot skips.
Card_Base_SO* GetLootFromLevelUpFeaturedPack::GetCard(const Pack_LevelUp_Random_SO& pack) const {
    const CardType type = RandomizeCardType(pack);
    switch (type) {
    case CardType::PlayerCard:
    case CardType::ConsumableCard: return RandomCardDraw::DrawCardOfKind(pack, type == CardType::PlayerCard);
    case CardType::GoldCard: return pack.goldCurrency;
    case CardType::CashCard: return pack.cashCurrency;
    case CardType::FEATUREDCARD: return static_cast<const Pack_LevelUp_Featured_SO&>(pack).featuredCard;
    }
    return nullptr;
}

CardType GetLootFromLevelUpFeaturedPack::RandomizeCardType(const Pack_LevelUp_Random_SO& pack) const {
    const auto& featured = static_cast<const Pack_LevelUp_Featured_SO&>(pack);
    // The first four rates match the base class; a change to one list probably belongs in the
    // other as well. The featured kind is entered unconditionally, with its rate as its only
    // control.
    return RandomCardDraw::RollKind(RandomCardDraw::KindRates()
                                        .Add(pack.containsPlayer, CardType::PlayerCard, pack.playerDropRate)
                                        .Add(pack.containsConsumable, CardType::ConsumableCard, pack.consumableDropRate)
                                        .Add(pack.containsCashcurrency, CardType::CashCard, pack.cashcurrencyDropRate)
                                        .Add(pack.containsGoldcurrency, CardType::GoldCard, pack.goldcurrencyDropRate)
                                        .Add(true, CardType::FEATUREDCARD, featured.featuredDropRate));
}
