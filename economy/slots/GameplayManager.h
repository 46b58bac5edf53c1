#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <vector>

class ReferenceManager;
class Slot_SO;

// The active slot of the shown court: the seat whose player the user controls. Chosen when a
// court has loaded, moved by the previous/next buttons and by seatings that ask for it. The
// single provider of the active-slot query while enabled.
class GameplayManager : public engine::Component {
public:
    GameplayManager();
    ~GameplayManager() override;

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    Slot_SO* GetActiveSlot() const { return activeSlot; }
    // Entry index of the shown court's slots becomes active; announced, and the seated count reported.
    void SwitchActiveSlot(int index);
    // The first seated slot of the shown court, or its first slot.
    void MapChanged(bool isFirstTime);
    void CharacterAssignCompleted(int slotId, int playerId, bool changeSlotAfterAssign);
    void SwitchNextPlayerHandler(Slot_SO* currentSlot);
    void SwitchPreviousPlayerHandler(Slot_SO* currentSlot);

private:
    // The next seated slot from the current one in the given direction, wrapping; -1 when none.
    int FindOccupiedSlotIndex(const Slot_SO* currentSlot, int direction) const;

    ReferenceManager* referenceManager = nullptr;
    Slot_SO* activeSlot = nullptr;
    std::vector<Slot_SO*> slots;
    engine::Subscriptions subscriptions_;
};
