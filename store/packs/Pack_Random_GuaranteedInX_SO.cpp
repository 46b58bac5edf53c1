/*
 * Hands both loot calls to a temporary strategy object that receives the pack itself, and with it
 * the guarantee counter.
 */
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"

#include "store/loot/GetLootFromRandomPackGuaranteedInX.h"

std::vector<Card_Base_SO*> Pack_Random_GuaranteedInX_SO::GetLoot() const { return GetLootFromRandomPackGuaranteedInX().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_Random_GuaranteedInX_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromRandomPackGuaranteedInX().GetLootForAdAfterPackOpened(*this);
}
