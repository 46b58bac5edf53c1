#pragma once

#include "core/data/GameEnums.h"

#include <vector>

// Lists of booster cards or running boosters.
namespace BoosterExtensions {
// A new list of the entries of that booster type, in list order.
template <typename T>
std::vector<T*> FilterListByType(const std::vector<T*>& list, BoosterType type) {
    std::vector<T*> found;
    for (T* entry : list)
        if (entry && entry->GetBoosterType() == type) found.push_back(entry);
    return found;
}
} // namespace BoosterExtensions
