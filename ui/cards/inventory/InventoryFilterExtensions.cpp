/*
 * Narrows a list of cards to those that fit a set of filter bits. Both list functions walk the
 * table of flags, ask HasFilter whether a flag is requested and let Meets test the card against
 * it. One keeps a card at its first match, the other only if no requested flag fails. Nothing is
 * stored between calls, and the input list is left as it was.
 */
#include "ui/cards/inventory/InventoryFilterExtensions.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"

#include <array>

namespace {

// Both list functions see only the flags in this table, so a new flag needs an entry here as well
// as a case in Meets.
constexpr std::array kAllFlags = {
    InventoryFilter::common,     InventoryFilter::rare,     InventoryFilter::epic,
    InventoryFilter::legendary,  InventoryFilter::starupready, InventoryFilter::unlocked,
    InventoryFilter::unassigned, InventoryFilter::oncooldown,  InventoryFilter::instock,
};

std::uint32_t Bits(InventoryFilter filter) { return static_cast<std::uint32_t>(filter); }

const Card_Player_SO* AsPlayer(const Card_Base_SO& card) {
    return card.type() == CardType::PlayerCard ? dynamic_cast<const Card_Player_SO*>(&card) : nullptr;
}
const Card_Booster_SO* AsBooster(const Card_Base_SO& card) {
    return card.type() == CardType::ConsumableCard ? dynamic_cast<const Card_Booster_SO*>(&card) : nullptr;
}

} // namespace

void InventoryFilterExtensions::AddFilter(InventoryFilter& filter, InventoryFilter flag) { filter = filter | flag; }

InventoryFilter InventoryFilterExtensions::RemoveFilter(InventoryFilter filter, InventoryFilter flag) {
    // Clearing a bit that is not set changes nothing: 6 without 4 gives 2, and 2 without 4 stays
    // 2.
    return static_cast<InventoryFilter>(Bits(filter) & ~Bits(flag));
}

bool InventoryFilterExtensions::HasFilter(InventoryFilter filter, InventoryFilter flag) {
    return (Bits(filter) & Bits(flag)) != 0;
}

bool InventoryFilterExtensions::Meets(const Card_Base_SO& card, InventoryFilter flag) {
    const Card_Player_SO* player = AsPlayer(card);
    const Card_Booster_SO* booster = AsBooster(card);
    // Expects a single flag: a combination such as common with rare (6) matches no case and ends
    // as false.
    switch (flag) {
    case InventoryFilter::common: return card.GetRarity() == Rarity::COMMON;
    case InventoryFilter::rare: return card.GetRarity() == Rarity::RARE;
    case InventoryFilter::epic: return card.GetRarity() == Rarity::EPIC;
    case InventoryFilter::legendary: return card.GetRarity() == Rarity::LEGENDARY;
    case InventoryFilter::starupready: return player && player->IsStarUpReady();
    case InventoryFilter::unlocked: return player && player->GetLockStatus() == LockStatus::UNLOCKED;
    case InventoryFilter::unassigned: return player && player->Slot() == nullptr;
    case InventoryFilter::oncooldown: return booster && booster->IsOnCooldown();
    case InventoryFilter::instock: return booster && booster->CardCount().Value() > 0;
    case InventoryFilter::none: break;
    }
    return false;
}

std::vector<Card_Base_SO*> InventoryFilterExtensions::ApplyFilterAny(const std::vector<Card_Base_SO*>& list,
                                                                     InventoryFilter filter) {
    std::vector<Card_Base_SO*> kept;
    for (Card_Base_SO* card : list) {
        for (InventoryFilter flag : kAllFlags) {
            if (HasFilter(filter, flag) && Meets(*card, flag)) {
                kept.push_back(card);
                // Stops at the first match, so a card that meets two requested flags is added
                // once. With no flag set nothing matches and the result is empty.
                break;
            }
        }
    }
    return kept;
}

std::vector<Card_Base_SO*> InventoryFilterExtensions::ApplyFilterAll(const std::vector<Card_Base_SO*>& list,
                                                                     InventoryFilter filter) {
    std::vector<Card_Base_SO*> kept;
    for (Card_Base_SO* card : list) {
        bool all = true;
        // A flag that is not requested counts as passed. Requesting common and rare together keeps
        // nothing, as a card has one rarity.
        for (InventoryFilter flag : kAllFlags) all = all && (!HasFilter(filter, flag) || Meets(*card, flag));
        if (all) kept.push_back(card);
    }
    return kept;
}
