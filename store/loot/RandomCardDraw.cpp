/*
 * Makes the random choices of a card draw as free functions that keep no state of their own.
 * RollKind picks the card kind; for a player or booster card, DrawCardOfKind then chains a rarity
 * roll, the search for a list with cards and an even pick from that list. LootOdds mirrors both
 * rolls in closed form, so the two must change together.
 */
#include "store/loot/RandomCardDraw.h"

#include "core/text/VDebug.h"
#include "engine/platform/Random.h"
#include "store/packs/RandomPackContents.h"

namespace RandomCardDraw {

CardType RollKind(const KindRates& kinds) {
    float x = engine::Random::Range(0.0f, 100.0f);
    for (const KindRate& kind : kinds) {
        // With rates 60 and 30, x = 70 drops to 10 and then to -20, so the second kind wins; x =
        // 60 reaches exactly 0 and goes to the first.
        x -= kind.rate;
        if (x <= 0) return kind.type;
    }
    VDebug::Log(NoKindWonLog);
    return CardType::PlayerCard;
}

Rarity RandomizeRarity(const RarityFloatDictionary& rates) {
    float total = 0;
    for (const auto& [rarity, rate] : rates) total += rate;
    const float r = engine::Random::Range(1.0f, total);
    float sum = 0;
    for (const auto& [rarity, rate] : rates) {
        sum += rate;
        if (r <= sum) return rarity;
    }
    return Rarity::COMMON;
}

const std::vector<Card_Base_SO*>* GetCardListByRarity(const RandomPackContents& pack, bool isPlayer, Rarity rarity) {
    const RarityCardListDictionary& lists = isPlayer ? pack.playerCards : pack.consumableCards;
    int next = static_cast<int>(rarity);
    // The modulo treats rarities as the values 0 to 3: a start at 2 tries 2, 3, 0 and 1, then
    // gives up.
    for (int tried = 0; tried < 4; ++tried, next = (next + 1) % 4) {
        const auto* list = lists.Find(static_cast<Rarity>(next));
        if (list && !list->empty()) return list;
    }
    return nullptr;
}

Card_Base_SO* RandomizeCard(const std::vector<Card_Base_SO*>& list) {
    if (list.empty()) return nullptr;
    // The exclusive upper end keeps the index inside the list.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

Card_Base_SO* DrawCardOfKind(const RandomPackContents& pack, bool isPlayer) {
    const auto* list = GetCardListByRarity(pack, isPlayer, RandomizeRarity(pack.RarityDropRates()));
    if (!list) {
        VDebug::LogError(isPlayer ? "The pack has no player cards of any rarity: the card is skipped"
                                  : "The pack has no booster cards of any rarity: the card is skipped",
                         true);
        return nullptr;
    }
    return RandomizeCard(*list);
}

} // namespace RandomCardDraw
