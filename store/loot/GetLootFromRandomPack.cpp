/*
 * Draws the store's random packs. RandomPackLoot first places the guaranteed player's copies, then
 * fills the remaining count with cards from GetCard, which rolls a kind and picks a card of it.
 * Derived packs change the result by overriding those two virtual steps or by editing the finished
 * list.
 */
#include "store/loot/GetLootFromRandomPack.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/platform/Random.h"
#include "store/loot/CardExtensions.h"
#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_Random_SO.h"

#include <algorithm>

std::vector<Card_Base_SO*> GetLootFromRandomPack::GetLoot(const Pack_SO_Base& pack) const {
    return RandomPackLoot(static_cast<const Pack_Random_SO&>(pack));
}

std::vector<Card_Base_SO*> GetLootFromRandomPack::RandomPackLoot(const Pack_Random_SO& pack, int* guaranteedCopies) const {
    std::vector<Card_Base_SO*> loot;
    const int added = AddPlayerIfRequired(pack, loot, pack.MaxNumberOfCards());
    if (guaranteedCopies) *guaranteedCopies = added;
    // The guaranteed copies count toward the rolled total: a roll of 5 with 2 copies leaves 3
    // draws. If the copies exceed the roll, the count is negative, the loop does not run and the
    // copies remain.
    const int count = engine::Random::Range(pack.MinNumberOfCards(), pack.MaxNumberOfCards() + 1) - added;
    for (int i = 0; i < count; ++i) {
        Card_Base_SO* card = GetCard(pack);
        if (!card) continue;
        // Gold is matched by card pointer, and a repeat uses up its draw without a replacement.
        // Repeated cash, player and consumable cards are kept.
        if (dynamic_cast<Card_GoldCurrency_SO*>(card) && std::find(loot.begin(), loot.end(), card) != loot.end()) continue;
        loot.push_back(card);
    }
    return loot;
}

int GetLootFromRandomPack::AddPlayerIfRequired(const Pack_Random_SO& pack, std::vector<Card_Base_SO*>& loot, int max) {
    const auto& players = CalculatorHelper_SO::Instance().GetPlayerCards();
    const auto unlocked = std::count_if(players.begin(), players.end(),
                                        [](const Card_Player_SO* card) { return card && card->lockStatus == LockStatus::UNLOCKED; });
    const auto& constants = GameContstansHolder_SO::Instance();
    // A pack that cannot roll players gives no guaranteed one either, however new the team is.
    if (unlocked >= constants.GuaranteedPlayerCountForRandomPacks() || !pack.containsPlayer || pack.playerDropRate <= 0) return 0;

    auto candidates = CardExtensions::SortByRarity(CardExtensions::GetTypeList<Card_Player_SO>(pack.GetPossibleCards()));
    // The sort puts the highest rarity first, so reversing it makes the search below meet the
    // lowest first. Among equal rarities the last card in the pack's list now leads.
    std::reverse(candidates.begin(), candidates.end());
    const auto locked = std::find_if(candidates.begin(), candidates.end(),
                                     [](const Card_Player_SO* card) { return card->lockStatus != LockStatus::UNLOCKED; });
    if (locked == candidates.end()) return 0;

    // Takes the first row of the table at the card's rarity, capped by max: 10 needed with a max
    // of 6 gives 6 copies.
    const int copies = std::min(constants.CardsNeededForNextStar()[0][static_cast<int>((*locked)->rarity)], max);
    if (copies <= 0) return 0;
    loot.insert(loot.end(), static_cast<std::size_t>(copies), *locked);
    return copies;
}

Card_Base_SO* GetLootFromRandomPack::GetCard(const Pack_Random_SO& pack) const {
    const CardType type = RandomizeCardType(pack);
    switch (type) {
    case CardType::PlayerCard:
    case CardType::ConsumableCard: return RandomCardDraw::DrawCardOfKind(pack, type == CardType::PlayerCard);
    case CardType::CashCard: return pack.cashCard;
    default: return pack.hardCurrencyCard;
    }
}

CardType GetLootFromRandomPack::RandomizeCardType(const Pack_Random_SO& pack) const {
    return RandomCardDraw::RollKind(RandomCardDraw::KindRates()
                                        .Add(pack.containsPlayer, CardType::PlayerCard, pack.playerDropRate)
                                        .Add(pack.containsConsumable, CardType::ConsumableCard, pack.consumableDropRate)
                                        .Add(pack.containsCash, CardType::CashCard, pack.cashDropRate)
                                        .Add(pack.containsHardCurrency, CardType::GoldCard, pack.hardCurrencyDropRate));
}
