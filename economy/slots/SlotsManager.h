#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <functional>
#include <memory>
#include <vector>

class Card_Player_SO;
class ReferenceManager;
class Slot;
class Slot_SO;

// Every slot of every court: seating requests (with the confirmation popups for players seated
// elsewhere), swaps, unseating, slot unlocks and which locked slot can be bought next.
class SlotsManager : public engine::Component {
public:
    SlotsManager();
    ~SlotsManager() override;

    // One Slot per slot of every court (courts in catalogue order), the buyable-slot rule, and
    // the seated cards cleared (the saved seats stay, for AssignPlayersToSlotsAtStart).
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    // Seats every saved assignment, slots in list order (no slot change, no save, swap on).
    void AssignPlayersToSlotsAtStart();
    // Moves the player into the slot: out of the slot it sits in, the slot's occupant out first;
    // with swap on, that occupant takes the player's old slot.
    void AssignPlayerToSlot(int slotId, int playerId, bool changeSlotAfterAssign, bool saveAfterAssign, bool swapPlayer);
    void RemovePlayerFromSlot(int slotId, int playerId);
    void UnlockSlot(Slot_SO* slot);

    // Logs an error and gives none for an unknown id.
    Slot* GetSlotWithId(int id) const;
    Slot_SO* GetSlotThisPlayerPlacedIn(int playerId) const;
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots; }

    // The first locked slot after each run of unlocked slots becomes buyable, across court borders.
    void SetBuyableSlots();

private:
    void Subscribe();
    void RequestAssignCharacterToSlot(Slot_SO* slot, Card_Player_SO* player, std::function<void()> callback,
                                      bool changeSlotAfterAssign, bool saveAfterAssign);

    ReferenceManager* referenceManager = nullptr;
    std::vector<std::unique_ptr<Slot>> slots;
    engine::Subscriptions subscriptions_;
};
