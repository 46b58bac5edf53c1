#include "economy/players/Player.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/AllSlots_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/PlayerPassiveAbilityController.h"
#include "economy/players/PlayerCourtPresence.h"
#include "core/text/VDebug.h"

namespace {

// AttentionNotificationType::InventoryButton; the enumeration belongs to the HUD.
constexpr auto kInventoryButton = static_cast<AttentionNotificationType>(6);

void RaiseInventoryBadge() { UIEventManager::ShowAttentionNotification(kInventoryButton, 1, false); }

Slot_SO* FindSlot(int slotId) {
    for (Slot_SO* slot : AllSlots_SO::Instance().AllSlots)
        if (slot && slot->Id() == slotId) return slot;
    return nullptr;
}

} // namespace

Player::Player(ReferenceManager& refs, Card_Player_SO& card)
    : referenceManager(&refs), player(&card), playerStatsCalculator((card.SetMaxStatLevels(), card)),
      passiveAbilityController(std::make_unique<PlayerPassiveAbilityController>(&card)) {
    subscriptions_.Add(EventManager::OnChangeMap, this, &Player::DisablePlayerInCourt);
    EventManager::CalculatePlayerUpgradePrice(player, StatType::MONEY_PER_BASKET);
    const bool unseenNewCard =
        card.GetLockStatus() == LockStatus::UNLOCKED && card.NewCardIconSeenStatus() == SeenStatus::Not_Seen;
    if (unseenNewCard || card.IsStarUpReady()) RaiseInventoryBadge();
}

Player::~Player() {
    if (figure || isFigureWanted) PlayerCourtPresence::Current().ReleaseFigure(*this);
}

void Player::Tick(float deltaTime) {
    if (!isPlacedInSlot) return;
    if (isPlayerActive && figure)
        figure->Tick(deltaTime);
    else if (shootBasketIncomeInactive)
        shootBasketIncomeInactive->Tick(deltaTime);
    passiveAbilityController->Tick(deltaTime);
}

void Player::InitPlayerInCourt(engine::GameObject& slotPoint) {
    isFigureWanted = true;
    PlayerCourtPresence::Current().SpawnFigure(*this, slotPoint);
}

void Player::FigureReady(ITickable& figureTick) {
    // A figure that finishes loading after its player left the slot or the court was switched
    // belongs to a slot point that is gone.
    if (!isFigureWanted) {
        PlayerCourtPresence::Current().ReleaseFigure(*this);
        return;
    }
    figure = &figureTick;
    shootBasketIncomeInactive.reset();
    isPlayerActive = true;
}

void Player::DisablePlayerInCourt(int) {
    passiveAbilityController->CourtLeftScreen();
    ActivateInactiveIncome();
    if (figure || isFigureWanted) PlayerCourtPresence::Current().ReleaseFigure(*this);
    figure = nullptr;
    isFigureWanted = false;
    isPlayerActive = false;
}

void Player::ActivateInactiveIncome() {
    if (!shootBasketIncomeInactive)
        shootBasketIncomeInactive = PlayerCourtPresence::Current().CreateInactiveIncome(*referenceManager, *player);
}

void Player::PlacedInSlot(int slotId) {
    isPlacedInSlot = true;
    ActivateInactiveIncome();
    SetMapStats(slotId);
    passiveAbilityController->PlayerPlacedInSlot();
}

void Player::SetMapStats(int slotId) {
    // The seat being taken is the card's own slot by now; any other id is looked up.
    Slot_SO* slot = player->Slot() && player->Slot()->Id() == slotId ? player->Slot() : FindSlot(slotId);
    Map_SO* court = slot ? slot->Map() : nullptr;
    if (!court) return;
    playerStatsCalculator.SetMapBoosterPlayerStats(&court->boosterPlayerStats);
}

void Player::PlayerRemovedFromSlot() {
    isPlacedInSlot = false;
    passiveAbilityController->PlayerRemovedFromSlot();
    if (figure || isFigureWanted) PlayerCourtPresence::Current().ReleaseFigure(*this);
    figure = nullptr;
    isFigureWanted = false;
    isPlayerActive = false;
    // The slot has let the card go by now (the slots hear a removal first), so the court's
    // multiplier and perk factors leave its stats here.
    CalculateAllStats();
}

void Player::IncreaseCardAmount() {
    Card_Player_SO& card = *player;
    const bool wasStarUpReady = card.IsStarUpReady();
    card.cardCount.ApplyChange(1);
    card.NewCardCount(card.NewCardCount() + 1);
    auto& globals = GlobalVariablesHolder_SO::Instance();
    card.LastCardUpdate(++globals.LastCardUpdatedCounter());

    const auto& needed = GameContstansHolder_SO::Instance().CardsNeededForNextStar();
    if (card.GetLockStatus() == LockStatus::LOCKED &&
        card.cardCount.Value() >= needed.at(0).at(static_cast<std::size_t>(card.GetRarity()))) {
        card.StarLevel().SetValue(1);
        card.NewCardIconSeenStatus(SeenStatus::Not_Seen);
        card.SetLockStatus(LockStatus::UNLOCKED);
        card.unlockTimeInt = ++globals.LastCardUpdatedCounter();
        RaiseInventoryBadge();
        // The first star raises the stat caps as well as the values.
        card.SetMaxStatLevels();
        CalculateAllStats();
    }

    if (card.IsStarUpReady() && !wasStarUpReady) {
        VDebug::LogError("STAR UP READY!!! DO SOMETHING");
        EventManager::PlayerStarUpReady(player);
        GameAnalytics::Current().LogPlayerStarUpReady(card.Id(), card.StarLevel().Value() + 1);
        RaiseInventoryBadge();
    }
}
