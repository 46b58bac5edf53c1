/*
 * Draws the single card given for an ad after an opening, turning a null draw into an empty list.
 */
#include "store/loot/GetLoot_Base.h"

#include "store/loot/RandomCardDraw.h"
#include "store/packs/Pack_SO_Base.h"

std::vector<Card_Base_SO*> GetLoot_Base::GetLootForAdAfterPackOpened(const Pack_SO_Base& pack) const {
    Card_Base_SO* card = RandomCardDraw::RandomizeCard(pack.GetPossibleCards());
    if (!card) return {};
    return {card};
}
