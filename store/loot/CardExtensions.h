#pragma once

#include "core/data/Card_Base_SO.h"

#include <algorithm>
#include <vector>

// Card-list operations shared by the loot draws and the card lists.
class CardExtensions {
public:
    // A new list of the cards of class T, in list order.
    template <typename T>
    static std::vector<T*> GetTypeList(const std::vector<Card_Base_SO*>& cards) {
        std::vector<T*> result;
        for (Card_Base_SO* card : cards)
            if (auto* typed = dynamic_cast<T*>(card)) result.push_back(typed);
        return result;
    }
    // The same for list entries that hold their card in `Card` (the store's card list entries).
    template <typename T, typename Entry>
        requires requires(const Entry& entry) { entry.Card; }
    static std::vector<Entry> GetTypeList(const std::vector<Entry>& entries) {
        std::vector<Entry> result;
        for (const Entry& entry : entries)
            if (dynamic_cast<T*>(entry.Card)) result.push_back(entry);
        return result;
    }
    // A new list ordered by rarity, highest first; equal rarities keep their list order.
    template <typename T>
    static std::vector<T*> SortByRarity(const std::vector<T*>& cards) {
        std::vector<T*> result = cards;
        std::stable_sort(result.begin(), result.end(), [](const T* a, const T* b) { return a->rarity > b->rarity; });
        return result;
    }
    // Sorts the entries in place by their card's rarity, highest first, and returns the same list.
    template <typename Entry>
        requires requires(const Entry& entry) { entry.Card->rarity; }
    static std::vector<Entry>& SortByRarity(std::vector<Entry>& entries) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Card->rarity > b.Card->rarity; });
        return entries;
    }
};
