/*
 * Supplies the kind roll and the card choice for featured packs. The inherited GetLoot calls both
 * through virtual dispatch, so the card count, the guaranteed player and the single gold card work
 * as in a random pack. The pack must really be a featured one, since the casts are unchecked.
 */
#include "store/loot/GetLootFromFeaturedPack.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_Featured_SO.h"

Card_Base_SO* GetLootFromFeaturedPack::GetCard(const Pack_Random_SO& pack) const {
    const auto& featured = static_cast<const Pack_Featured_SO&>(pack);
    const CardType type = RandomizeCardType(pack);
    switch (type) {
    case CardType::PlayerCard:
    case CardType::ConsumableCard: return RandomCardDraw::DrawCardOfKind(pack, type == CardType::PlayerCard);
    // The currency and featured cards are returned as the pack holds them; if one is null, the
    // inherited loop skips that draw.
    case CardType::GoldCard: return pack.hardCurrencyCard;
    case CardType::CashCard: return pack.cashCard;
    case CardType::FEATUREDCARD: return featured.featuredCard;
    }
    return nullptr;
}

CardType GetLootFromFeaturedPack::RandomizeCardType(const Pack_Random_SO& pack) const {
    const auto& featured = static_cast<const Pack_Featured_SO&>(pack);
    // The featured kind has no contains flag, so it is entered every time and its rate alone sets
    // its weight.
    return RandomCardDraw::RollKind(RandomCardDraw::KindRates()
                                        .Add(pack.containsPlayer, CardType::PlayerCard, pack.playerDropRate)
                                        .Add(pack.containsConsumable, CardType::ConsumableCard, pack.consumableDropRate)
                                        .Add(pack.containsCash, CardType::CashCard, pack.cashDropRate)
                                        .Add(pack.containsHardCurrency, CardType::GoldCard, pack.hardCurrencyDropRate)
                                        .Add(true, CardType::FEATUREDCARD, featured.featuredDropRate));
}
