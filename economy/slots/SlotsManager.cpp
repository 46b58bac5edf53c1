#include "economy/slots/SlotsManager.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "economy/players/PlayerCardExtensions.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/slots/Slot.h"
#include "economy/slots/SlotPlayerContainer.h"
#include "engine/core/CallTrace.h"
#include "core/text/VDebug.h"

#include <string>

SlotsManager::SlotsManager() = default;
SlotsManager::~SlotsManager() = default;

void SlotsManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("SlotsManager::Init");
    referenceManager = &refs;
    CalculatorHelper_SO::Instance().SetReferenceManager(&refs);
    slots.clear();
    for (Map_SO* court : AllMaps_SO::Instance().Map_SOs())
        for (Slot_SO* slot : court->slots)
            if (slot) slots.push_back(std::make_unique<Slot>(*slot));
    SetBuyableSlots();
    for (const auto& slot : slots) slot->Slot_SO().AssignedPlayer(nullptr); // keeps the saved seat id
    subscriptions_.Clear();
    Subscribe();
}

void SlotsManager::Subscribe() {
    subscriptions_.Add(EventManager::OnRequestAssignCharacterToSlot, this, &SlotsManager::RequestAssignCharacterToSlot);
    subscriptions_.Add(EventManager::OnAssignCharacterToSlot, this, &SlotsManager::AssignPlayerToSlot);
    subscriptions_.Add(EventManager::OnRemovePlayerFromSlot, this, &SlotsManager::RemovePlayerFromSlot);
    subscriptions_.Add(EventManager::OnUnlockSlot, this, &SlotsManager::UnlockSlot);
}

void SlotsManager::OnDisable() { subscriptions_.Clear(); }

void SlotsManager::AssignPlayersToSlotsAtStart() {
    for (const auto& slot : slots) {
        const int savedSeat = slot->Slot_SO().assignedPlayerId;
        if (savedSeat != -1) AssignPlayerToSlot(slot->Slot_SO().Id(), savedSeat, false, false, true);
    }
}

void SlotsManager::AssignPlayerToSlot(int slotId, int playerId, bool changeSlotAfterAssign, bool saveAfterAssign,
                                      bool swapPlayer) {
    Slot* target = GetSlotWithId(slotId);
    if (!target) return;
    Card_Player_SO* occupant = target->GetPlayerInSlot();
    Slot_SO* previous = GetSlotThisPlayerPlacedIn(playerId);
    if (previous) {
        VDebug::LogError("AssignPlayerToSlot " + std::to_string(playerId));
        EventManager::RemovePlayerFromSlot(previous->Id(), playerId);
    }
    target->AddPlayerToSlot(playerId, changeSlotAfterAssign);
    if (swapPlayer && previous && occupant && occupant->Id() != playerId)
        AssignPlayerToSlot(previous->Id(), occupant->Id(), false, false, false);
    if (saveAfterAssign) SaveManager::SaveMapData(true);
}

void SlotsManager::RemovePlayerFromSlot(int slotId, int) {
    VDebug::Log("nereden geliyor");
    if (Slot* slot = GetSlotWithId(slotId)) slot->RemovePlayerFromSlot();
}

void SlotsManager::UnlockSlot(Slot_SO* slotSo) {
    Slot* slot = slotSo ? GetSlotWithId(slotSo->Id()) : nullptr;
    if (!slot) return;
    slot->UnlockSlot();
    SetBuyableSlots();
}

Slot* SlotsManager::GetSlotWithId(int id) const {
    for (const auto& slot : slots)
        if (slot->Slot_SO().Id() == id) return slot.get();
    VDebug::LogError("Böyle bir slot bulunamadı?\?!!");
    return nullptr;
}

Slot_SO* SlotsManager::GetSlotThisPlayerPlacedIn(int playerId) const {
    for (const auto& slot : slots) {
        const Card_Player_SO* seated = slot->GetPlayerInSlot();
        if (seated && seated->Id() == playerId) return &slot->Slot_SO();
    }
    return nullptr;
}

void SlotsManager::SetBuyableSlots() {
    bool afterUnlocked = false;
    for (const auto& slot : slots) {
        Slot_SO& definition = slot->Slot_SO();
        switch (definition.GetLockStatus()) {
        case LockStatus::UNLOCKED: afterUnlocked = true; break;
        case LockStatus::LOCKED_BUT_UNLOCKABLE: afterUnlocked = false; break;
        case LockStatus::LOCKED:
            if (afterUnlocked) {
                definition.SetLockStatus(LockStatus::LOCKED_BUT_UNLOCKABLE);
                afterUnlocked = false;
            }
            break;
        }
    }
}

void SlotsManager::RequestAssignCharacterToSlot(Slot_SO* slot, Card_Player_SO* player, std::function<void()> callback,
                                                bool changeSlotAfterAssign, bool saveAfterAssign) {
    if (!player) return;
    if (PlayerCardExtensions::GetMap(*player) && !PlayerCardExtensions::IsOnActiveMap(*player)) {
        UIEventManager::OpenAssignedToCourtPopup(SlotPlayerContainer{player, slot, callback});
        return;
    }
    if (player->Slot()) {
        UIEventManager::OpenAssignedToSlotPopup(SlotPlayerContainer{player, slot, callback});
        return;
    }
    if (slot) EventManager::AssignCharacterToSlot(slot->Id(), player->Id(), changeSlotAfterAssign, saveAfterAssign, true);
    if (callback) callback();
}
