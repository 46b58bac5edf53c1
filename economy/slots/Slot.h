#pragma once

class Card_Player_SO;
class Slot_SO;

// The runtime side of one slot definition: seating, unseating and unlocking.
class Slot {
public:
    // Takes the slot's unlock price from the economy's slot prices by the slot's id.
    explicit Slot(::Slot_SO& slot);

    ::Slot_SO& Slot_SO() const { return *slot; }

    // Seats the player, first raising the removal of the player seated here, then raises
    // CharacterAssignedToSlot and AssignCharacterToSlotCompleted. An id with no card seats nothing.
    void AddPlayerToSlot(int playerId, bool changeSlotAfterAssign);
    // Empties the seat: a tired player's stamina drops to 0 and its stamina lock is lifted.
    void RemovePlayerFromSlot();
    // Marks the slot unlocked, announces it and saves the court record with the cash spent on it
    // (one flush). Charges nothing itself; an unlocked slot stays as it is.
    void UnlockSlot();
    Card_Player_SO* GetPlayerInSlot() const;

private:
    ::Slot_SO* slot;
};
