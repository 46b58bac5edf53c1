#pragma once

#include "core/data/GameEnums.h"

#include <utility>
#include <vector>

class Card_Base_SO;

// A dictionary keyed by rarity that keeps its authored order (the draws walk it in that order).
template <typename V>
struct RarityDictionary {
    std::vector<std::pair<Rarity, V>> entries;

    const V* Find(Rarity rarity) const {
        for (const auto& [key, value] : entries)
            if (key == rarity) return &value;
        return nullptr;
    }
    V* Find(Rarity rarity) {
        for (auto& [key, value] : entries)
            if (key == rarity) return &value;
        return nullptr;
    }
    bool Contains(Rarity rarity) const { return Find(rarity) != nullptr; }
    // Replaces the value of a present key in place, else appends.
    void Set(Rarity rarity, V value) {
        if (V* present = Find(rarity)) *present = std::move(value);
        else entries.emplace_back(rarity, std::move(value));
    }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
};

using RarityFloatDictionary = RarityDictionary<float>;
using RarityCardListDictionary = RarityDictionary<std::vector<Card_Base_SO*>>;
