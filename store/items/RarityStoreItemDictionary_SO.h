#pragma once

#include "core/data/GameContstansHolder_SO.h"

#include <vector>

class StoreItem;

// The store items set aside for the live-operations packs of each rarity, in order.
struct RarityStoreItemDictionary_SO {
    RarityTable<std::vector<StoreItem*>> rarityStoreItemDictionary;
};
