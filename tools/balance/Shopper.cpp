#include "tools/balance/Shopper.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/players/PlayersManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "ui/shell/buttons/StatUpgradeButton.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<StatType, 4> kStatOrder{StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY,
                                             StatType::CRITICAL};
constexpr std::array<MapUpgradeType, 3> kCourtParts{MapUpgradeType::FLOOR, MapUpgradeType::SPECTATOR, MapUpgradeType::HOOP};
constexpr std::array<Rarity, 5> kCourtTiers{Rarity::COMMON, Rarity::RARE, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY};

CurrencyManager_SO& Currency() { return CurrencyManager_SO::Instance(); }

// Whether a stat advances in a round that starts at money-per-basket sub-level v: the stat upgrade
// button's own rhythm.
bool AdvancesInRound(Card_Player_SO& card, StatType stat, int v) {
    const auto* subLevels = card.StatMaxLevelsSo().SubLevelOf(stat);
    return subLevels && card.GetStatUpgradeState(stat) == PlayerUpgradeAvailableState::Available &&
           StatUpgradeButton::RhythmAllows(subLevels->Value(), v);
}

bool AnyoneSeated(const Map_SO& court) {
    return std::any_of(court.slots.begin(), court.slots.end(), [](const Slot_SO* slot) { return slot->AssignedPlayer(); });
}

double CourtPartPrice(const Map_SO& court, MapUpgradeType part) {
    const auto& prices = court.upgradePrices;
    switch (part) {
    case MapUpgradeType::FLOOR: return prices.floorUpgradePrice.Value();
    case MapUpgradeType::SPECTATOR: return prices.spectatorUpgradePrice.Value();
    default: return prices.hoopUpgradePrice.Value();
    }
}

} // namespace

Shopper::Shopper(ReferenceManager& refs) : refs_(refs) {}

void Shopper::SeatEmptySlots() {
    Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    if (!court) return;
    for (Slot_SO* slot : court->slots)
        if (slot->GetLockStatus() == LockStatus::UNLOCKED && !slot->AssignedPlayer()) SeatNewCard(*slot);
}

const std::vector<Shopper::Purchase>& Shopper::BuyWhatIsAffordable() {
    bought_.clear();
    for (;;) {
        offers_.clear();
        for (Map_SO* court : AllMaps_SO::Instance().Map_SOs()) {
            if (!court->isUnlocked) {
                ConsiderCourt(*court);
                break; // courts are bought in order
            }
            for (Slot_SO* slot : court->slots) {
                if (slot->GetLockStatus() == LockStatus::LOCKED_BUT_UNLOCKABLE)
                    Consider(slot->UnlockPrice(), {Kind::Slot, court->Index()}, [this, slot] {
                        Currency().SpendCash(slot->UnlockPrice());
                        EventManager::UnlockSlot(slot);
                        SeatNewCard(*slot);
                        return slot->GetLockStatus() == LockStatus::UNLOCKED;
                    }, !AnyoneSeated(*court));
                if (Card_Player_SO* card = slot->AssignedPlayer()) ConsiderStatRound(*card, court->Index());
            }
            ConsiderCourtParts(*court);
        }
        // On a court with nobody to play, a seat comes first; otherwise the cheapest offer.
        auto best = std::min_element(offers_.begin(), offers_.end(), [](const Offer& a, const Offer& b) {
            return a.first != b.first ? a.first : a.price < b.price;
        });
        if (best == offers_.end() || best->price > Currency().TotalCashAmount()) break;
        // A purchase the game refused changed nothing; trying it again would loop.
        if (!best->buy()) break;
        bought_.push_back(best->what);
    }
    return bought_;
}

void Shopper::Consider(double price, Purchase what, std::function<bool()> buy, bool first) {
    if (price >= 0) offers_.push_back({price, what, std::move(buy), first});
}

void Shopper::ConsiderCourt(Map_SO& court) {
    if (!CalculatorHelper_SO::Instance().CheckCourtIsUnlockableExceptCashRequirement(court)) return;
    Consider(court.price, {Kind::Court, court.Index()}, [&court] {
        EventManager::UnlockMap(court.Id());
        if (court.isUnlocked) EventManager::ChangeMap(court.Index());
        return court.isUnlocked;
    });
}

void Shopper::ConsiderStatRound(Card_Player_SO& card, int court) {
    EventManager::CalculatePlayerUpgradePrice(&card, StatType::MONEY_PER_BASKET);
    const int v = card.StatLevelsSo().MoneyPerShotSubLevel().Value();
    if (std::none_of(kStatOrder.begin(), kStatOrder.end(), [&](StatType stat) { return AdvancesInRound(card, stat, v); }))
        return;
    Consider(card.UpgradePricesSo().X1Price, {Kind::StatRound, court}, [this, &card] { return BuyStatRound(card); });
}

bool Shopper::BuyStatRound(Card_Player_SO& card) {
    const int v = card.StatLevelsSo().MoneyPerShotSubLevel().Value();
    const double price = card.UpgradePricesSo().X1Price;
    bool advanced = false;
    for (StatType stat : kStatOrder) {
        if (Currency().TotalCashAmount() < price || !AdvancesInRound(card, stat, v)) continue;
        EventManager::UpgradePlayer(&card, stat);
        advanced = true;
    }
    if (!advanced) return false;
    Currency().SpendCash(price);
    EventManager::CalculatePlayerUpgradePrice(&card, StatType::MONEY_PER_BASKET);
    return true;
}

void Shopper::ConsiderCourtParts(Map_SO& court) {
    for (MapUpgradeType part : kCourtParts) {
        if (court.GetStatUpgradeState(part) != MapUpgradeAvailableState::Available) continue;
        Consider(CourtPartPrice(court, part), {Kind::CourtPart, court.Index()}, [&court, part] {
            const int subLevel = court.upgradeLevels.GetSubLevelByUpgradeType(part)->Value();
            const int level = court.upgradeLevels.GetLevelByUpgradeType(part)->Value();
            Currency().SpendCash(CourtPartPrice(court, part));
            EventManager::UpgradeMap(&court, part);
            UIEventManager::UpdateCourtUpgradePanel(&court);
            return court.upgradeLevels.GetSubLevelByUpgradeType(part)->Value() != subLevel ||
                   court.upgradeLevels.GetLevelByUpgradeType(part)->Value() != level;
        });
    }
}

void Shopper::SeatNewCard(Slot_SO& slot) {
    Card_Player_SO* card = nullptr;
    for (Card_Player_SO* owned : AllPlayerCards_SO::Instance().PlayerCards())
        if (owned->GetLockStatus() == LockStatus::UNLOCKED && !owned->Slot()) {
            card = owned;
            break;
        }
    if (!card) {
        const auto court = static_cast<std::size_t>(slot.Map() ? slot.Map()->Index() : 0);
        card = FindAssumedCard(kCourtTiers[std::min(court, kCourtTiers.size() - 1)]);
        // Found in a pack: the loot path counts the card in and unlocks it at its first star.
        for (int copies = 0; card && card->GetLockStatus() != LockStatus::UNLOCKED && copies < 100; ++copies)
            EventManager::IncreasePlayerCardAmountByLoot(card);
    }
    // The first player seated on a court the player has just moved to becomes the one it taps.
    const bool control = !refs_.PlayersManager().ActivePlayer;
    if (card && card->GetLockStatus() == LockStatus::UNLOCKED)
        EventManager::AssignCharacterToSlot(slot.Id(), card->Id(), control, true, true);
}

Card_Player_SO* Shopper::FindAssumedCard(Rarity tier) {
    Card_Player_SO* anyLocked = nullptr;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
        if (card->GetLockStatus() == LockStatus::UNLOCKED) continue;
        if (card->GetRarity() == tier) return card;
        if (!anyLocked) anyLocked = card;
    }
    return anyLocked;
}
