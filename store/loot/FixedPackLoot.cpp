/*
 * Turns packs of listed contents into a flat loot list without any random roll. Each GetLoot casts
 * the pack to its own kind without a check, so the caller must pair strategy and pack correctly.
 */
#include "store/loot/FixedPackLoot.h"

#include "core/data/Card_Player_SO.h"
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"
#include "store/packs/Pack_LiveOps_SO.h"
#include "store/packs/Pack_NewCourtOffer_Random_Guaranteed_SO.h"

namespace {
// Entries of A x 2, B x 0 and C x 1 give A, A, C. The count test must precede the cast, which
// would turn -1 into a huge size.
void AddCopies(std::vector<Card_Base_SO*>& loot, Card_Base_SO* card, int count) {
    if (card && count > 0) loot.insert(loot.end(), static_cast<std::size_t>(count), card);
}

std::vector<Card_Base_SO*> EntryCopies(const std::vector<Card>& entries) {
    std::vector<Card_Base_SO*> loot;
    for (const Card& entry : entries) AddCopies(loot, entry.card, entry.amount);
    return loot;
}
} // namespace

std::vector<Card_Base_SO*> GetLootFromLevelUpGuaranteedPack::GetLoot(const Pack_SO_Base& pack) const {
    std::vector<Card_Base_SO*> loot;
    for (const CardSoCountPair& pair : static_cast<const Pack_LevelUp_Guaranteed_SO&>(pack).cards) AddCopies(loot, pair.card, pair.count);
    return loot;
}

std::vector<Card_Base_SO*> GetLootFromLiveOpsPack::GetLoot(const Pack_SO_Base& pack) const {
    return EntryCopies(static_cast<const Pack_LiveOps_SO&>(pack).cards);
}

std::vector<Card_Base_SO*> GetLootFromNewCourtOfferRandomGuaranteed::GetLoot(const Pack_SO_Base& pack) const {
    return EntryCopies(static_cast<const Pack_NewCourtOffer_Random_Guaranteed_SO&>(pack).cards);
}
