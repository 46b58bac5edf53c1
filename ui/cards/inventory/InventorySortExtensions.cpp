/*
 * Puts inventory cards in order in two ways. The default order sorts the caller's list in place by
 * points worked out for each card. A chosen sort works on its own copy: it first keeps one kind of
 * card, then orders that by a single key, and returns the result. Cards are handled as pointers
 * throughout, so ordering moves pointers and leaves the cards untouched.
 */
#include "ui/cards/inventory/InventorySortExtensions.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"

#include <algorithm>

namespace {

// Unchecked downcast: call it only on cards already known to be players. In SortInventory the keys
// that use it are paired with players(), which has filtered by type first.
const Card_Player_SO& Player(const Card_Base_SO* card) { return static_cast<const Card_Player_SO&>(*card); }

std::vector<Card_Base_SO*> OfType(const std::vector<Card_Base_SO*>& list, CardType type) {
    std::vector<Card_Base_SO*> kept;
    for (Card_Base_SO* card : list) {
        if (card->type() == type) kept.push_back(card);
    }
    return kept;
}

// The key is read again for each comparison, so it must stay cheap and must not change while the
// sort runs.
template <typename Key, typename Compare>
std::vector<Card_Base_SO*> Ordered(std::vector<Card_Base_SO*> list, Key key, Compare compare, bool stable) {
    auto less = [&](const Card_Base_SO* a, const Card_Base_SO* b) { return compare(key(a), key(b)); };
    if (stable) {
        std::stable_sort(list.begin(), list.end(), less);
    } else {
        std::sort(list.begin(), list.end(), less);
    }
    return list;
}

} // namespace

// An unseen, unlocked player that is star-up ready scores 500 + 400 + 300 = 1200. A seen, locked
// player with 12 copies and no star-up scores 12, and a seen booster with 7 copies scores 7.
int InventorySortExtensions::GetSortPoint(const Card_Base_SO& card) {
    int points = card.NewCardIconSeenStatus() == SeenStatus::Not_Seen ? 500 : 0;
    if (card.type() == CardType::PlayerCard) {
        const auto& player = static_cast<const Card_Player_SO&>(card);
        if (player.IsStarUpReady()) points += 400;
        points += player.GetLockStatus() == LockStatus::UNLOCKED ? 300 : player.CardCount().Value();
    } else if (card.type() == CardType::ConsumableCard) {
        points += card.CardCount().Value();
    }
    return points;
}

std::vector<Card_Base_SO*>& InventorySortExtensions::SortInventoryDefault(std::vector<Card_Base_SO*>& list) {
    std::sort(list.begin(), list.end(),
              [](const Card_Base_SO* a, const Card_Base_SO* b) { return GetSortPoint(*a) > GetSortPoint(*b); });
    return list;
}

std::vector<Card_Base_SO*> InventorySortExtensions::SortInventory(std::vector<Card_Base_SO*> list, InventorySort sort) {
    const auto stars = [](const Card_Base_SO* c) { return Player(c).StarLevel().Value(); };
    const auto unlockOrder = [](const Card_Base_SO* c) { return Player(c).unlockTimeInt; };
    const auto income = [](const Card_Base_SO* c) { return Player(c).finalStatValues.GetIncomePerSecond(); };
    const auto count = [](const Card_Base_SO* c) { return c->CardCount().Value(); };
    // players and boosters are lambdas, so the filtering runs just for the case that is picked.
    const auto players = [&] { return OfType(list, CardType::PlayerCard); };
    const auto boosters = [&] { return OfType(list, CardType::ConsumableCard); };
    switch (sort) {
    case InventorySort::None: return list;
    case InventorySort::StarsHigh: return Ordered(players(), stars, std::greater<>{}, false);
    case InventorySort::StarsLow: return Ordered(players(), stars, std::less<>{}, false);
    case InventorySort::UnlockOrderFirst: return Ordered(players(), unlockOrder, std::less<>{}, false);
    case InventorySort::UnlockOrderLast: return Ordered(players(), unlockOrder, std::greater<>{}, false);
    case InventorySort::ProfitabilityMost: return Ordered(players(), income, std::greater<>{}, true);
    case InventorySort::ProfitabilityLeast: return Ordered(players(), income, std::less<>{}, true);
    case InventorySort::StockCountMore: return Ordered(boosters(), count, std::greater<>{}, false);
    case InventorySort::StockCountLess: return Ordered(boosters(), count, std::less<>{}, false);
    }
    // Reached when sort holds a value outside the enum; the list then comes back unfiltered, as
    // for None.
    return list;
}
