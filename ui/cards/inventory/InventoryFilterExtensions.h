#pragma once

#include <cstdint>
#include <vector>

class Card_Base_SO;

// The inventory's filter conditions as flags, and the list operations that apply them.
class InventoryFilterExtensions {
public:
    // Value 1 is not used.
    enum class InventoryFilter : std::uint32_t {
        none = 0,
        common = 2,
        rare = 4,
        epic = 8,
        legendary = 16,
        starupready = 32, // a player card ready for its next star
        unlocked = 64,    // a player card that is unlocked
        unassigned = 128, // a player card in no slot
        oncooldown = 256, // a booster card whose cooldown runs
        instock = 512,    // a booster card with at least one owned
    };

    static void AddFilter(InventoryFilter& filter, InventoryFilter flag);
    static InventoryFilter RemoveFilter(InventoryFilter filter, InventoryFilter flag);
    // Any bit in common.
    static bool HasFilter(InventoryFilter filter, InventoryFilter flag);

    // Whether the one condition of flag holds for card; a card of the other kind fails the
    // conditions bound to a kind.
    static bool Meets(const Card_Base_SO& card, InventoryFilter flag);

    // New lists in the input order: cards meeting at least one set flag, or every set flag (no flag
    // set keeps every card).
    static std::vector<Card_Base_SO*> ApplyFilterAny(const std::vector<Card_Base_SO*>& list, InventoryFilter filter);
    static std::vector<Card_Base_SO*> ApplyFilterAll(const std::vector<Card_Base_SO*>& list, InventoryFilter filter);
};

using InventoryFilter = InventoryFilterExtensions::InventoryFilter;

constexpr InventoryFilter operator|(InventoryFilter a, InventoryFilter b) {
    return static_cast<InventoryFilter>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
