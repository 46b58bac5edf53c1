#include "economy/slots/Slot.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"

#include <string>

Slot::Slot(::Slot_SO& definition) : slot(&definition) {
    const auto& prices = EconomyVariables_SO::Instance().slotUnlockPrices;
    const int id = slot->Id();
    if (id >= 0 && static_cast<std::size_t>(id) < prices.size())
        slot->UnlockPrice(prices[static_cast<std::size_t>(id)]);
    else
        engine::Log::Error("No unlock price for slot " + std::to_string(id) + "; its authored price stays");
}

void Slot::AddPlayerToSlot(int playerId, bool changeSlotAfterAssign) {
    if (Card_Player_SO* seated = slot->AssignedPlayer()) EventManager::RemovePlayerFromSlot(slot->Id(), seated->Id());
    Card_Player_SO* card = EventManager::GetCardPlayerSoById(playerId);
    if (!card) {
        // A saved seat of a card that no longer exists stays empty.
        slot->assignedPlayerId = -1;
        return;
    }
    slot->AssignedPlayer(card);
    card->Slot(slot);
    EventManager::CharacterAssignedToSlot(slot->Id(), playerId);
    EventManager::AssignCharacterToSlotCompleted(slot->Id(), playerId, changeSlotAfterAssign);
}

void Slot::RemovePlayerFromSlot() {
    Card_Player_SO* card = slot->AssignedPlayer();
    if (card) {
        if (card->IsTired) card->Stamina().SetValue(0);
        EventManager::PlayerRemovedFromSlot(card->Id());
        card->Slot(nullptr);
        card->IsStaminaLocked = false;
    }
    slot->AssignedPlayer(nullptr);
    slot->assignedPlayerId = -1;
}

void Slot::UnlockSlot() {
    if (slot->GetLockStatus() == LockStatus::UNLOCKED) {
        engine::Log::Warning("Slot " + std::to_string(slot->Id()) + " is already unlocked");
        return;
    }
    slot->SetLockStatus(LockStatus::UNLOCKED);
    EventManager::SlotUnlocked(slot);
    // The price was spent before the request: the court record and the cash reach the store in
    // one flush, so a stop can neither keep the cash nor lose the slot.
    SaveManager::SaveMapData(false);
    SaveManager::SaveCurrencyData(true);
}

Card_Player_SO* Slot::GetPlayerInSlot() const { return slot->AssignedPlayer(); }
