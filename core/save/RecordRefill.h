#pragma once

#include <algorithm>
#include <map>

namespace savejson {

// Refills a record's entries from the live items it saves, keyed by keyOf(item): fill(entry,
// item) for each, into the entry already there when there is one, so that a record refilled for
// the same items allocates nothing; entries of keys that no item has any more are dropped.
template <typename Entry, typename Items, typename KeyOf, typename Fill>
void Refill(std::map<int, Entry>& entries, const Items& items, KeyOf keyOf, Fill fill) {
    // Catalogues list their items in key order, so the entry after the last is usually the next.
    auto next = entries.end();
    for (const auto* item : items) {
        const auto entry = entries.try_emplace(next, keyOf(*item));
        fill(entry->second, *item);
        next = std::next(entry);
    }
    // With distinct keys the sizes tell whether any entry is left over.
    if (entries.size() == items.size()) return;
    std::erase_if(entries, [&](const auto& entry) {
        return std::none_of(items.begin(), items.end(), [&](const auto* item) { return keyOf(*item) == entry.first; });
    });
}

} // namespace savejson
