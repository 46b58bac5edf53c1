#pragma once

#include "store/packs/PackEnums.h"

#include <vector>

class Card_Base_SO;
class Pack_SO_Base;

// How one pack kind draws its loot. A strategy is made for one draw and keeps no state.
class GetLoot_Base {
public:
    virtual ~GetLoot_Base() = default;

    PackTypes packType = PackTypes::Random_Pack;

    // A new list, one entry per copy; never a null card.
    virtual std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const = 0;
    // One card of the pack's possible cards, chosen uniformly; empty when it has none.
    virtual std::vector<Card_Base_SO*> GetLootForAdAfterPackOpened(const Pack_SO_Base& pack) const;
};
