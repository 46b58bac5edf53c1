/*
 * Adds a best-rarity guarantee on top of the random pack's loot. The normal draw always runs
 * first, and its result is changed only on a guaranteed opening that brought no card of the best
 * rarity.
 */
#include "store/loot/GetLootFromRandomPackGuaranteedInX.h"

#include "core/data/Card_Base_SO.h"
#include "core/text/VDebug.h"
#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"

#include <algorithm>

std::vector<Card_Base_SO*> GetLootFromRandomPackGuaranteedInX::GetLoot(const Pack_SO_Base& basePack) const {
    const auto& pack = static_cast<const Pack_Random_GuaranteedInX_SO&>(basePack);
    int guaranteedCopies = 0;
    std::vector<Card_Base_SO*> loot = RandomPackLoot(pack, &guaranteedCopies);
    const Rarity best = pack.GetBestRarity();
    if (!pack.IsGuaranteeNow()) return loot;
    // Guaranteed player copies count here too, so one of the best rarity already meets the
    // guarantee.
    if (std::any_of(loot.begin(), loot.end(), [best](const Card_Base_SO* card) { return card->rarity == best; })) return loot;

    Card_Base_SO* bestCard = GetCard(pack, best);
    if (!bestCard) return loot;
    // The guaranteed player's copies stand first; they are never the ones replaced, so that the
    // player still unlocks. With no drawn entry the best card is added.
    const auto firstDrawn = static_cast<std::size_t>(guaranteedCopies);
    // With 2 guaranteed copies in a loot of 5, index 2 is replaced and the size stays 5; with only
    // those 2, the card becomes the third.
    if (firstDrawn < loot.size()) loot[firstDrawn] = bestCard;
    else loot.push_back(bestCard);
    return loot;
}

Card_Base_SO* GetLootFromRandomPackGuaranteedInX::GetCard(const Pack_Random_SO& pack, Rarity rarity) const {
    const auto* playerList = pack.playerCards.Find(rarity);
    const auto* consumableList = pack.consumableCards.Find(rarity);
    const CardType type = RandomizeCardType(pack);
    // Consumables are used only when that kind is rolled; any other roll, even a currency, goes to
    // the player list.
    if (consumableList && !consumableList->empty() && type == CardType::ConsumableCard) return RandomCardDraw::RandomizeCard(*consumableList);
    if (playerList && !playerList->empty()) return RandomCardDraw::RandomizeCard(*playerList);
    VDebug::LogError("Best kart verilmeye çalıştı ancak pakette bir hata var ve bulunamadı.!", true);
    return nullptr;
}
