#pragma once

#include <cstdint>
#include <vector>

class Card_Base_SO;

// The inventory's orders: the default order by sort points, and the one chosen sort.
class InventorySortExtensions {
public:
    enum class InventorySort : std::uint8_t {
        None = 0,
        StarsHigh = 1,
        StarsLow = 2,
        UnlockOrderFirst = 3,
        UnlockOrderLast = 4,
        ProfitabilityMost = 5,
        ProfitabilityLeast = 6,
        StockCountMore = 7,
        StockCountLess = 8,
    };

    // 500 for an unseen card; a player adds 400 when star-up ready and 300 when unlocked, else its
    // owned count; a booster adds its owned count.
    static int GetSortPoint(const Card_Base_SO& card);
    // Highest points first; cards of equal points keep no defined order. Sorts in place.
    static std::vector<Card_Base_SO*>& SortInventoryDefault(std::vector<Card_Base_SO*>& list);
    // Every sort but None keeps only its kind of card. Profitability keeps the incoming order among
    // equal incomes; the others do not promise an order among equals.
    static std::vector<Card_Base_SO*> SortInventory(std::vector<Card_Base_SO*> list, InventorySort sort);
};

using InventorySort = InventorySortExtensions::InventorySort;
