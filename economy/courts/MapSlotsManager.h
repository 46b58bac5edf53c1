#pragma once

#include "engine/core/Subscriptions.h"

#include <vector>

namespace engine {
class GameObject;
}
class ReferenceManager;
class Slot_SO;

// Places one court's seated players on its scene while that court is shown: the court scene hands
// over its five slot points, and every seated player (and every later seating) gets its figure.
class MapSlotsManager {
public:
    MapSlotsManager(ReferenceManager& referenceManager, std::vector<Slot_SO*> slots);
    MapSlotsManager(const MapSlotsManager&) = delete;
    MapSlotsManager& operator=(const MapSlotsManager&) = delete;

    // The court becomes the shown one: waits for its slot points and answers the active court's slots.
    void MapSelected();
    void MapDeselected();
    // Acts once per selection: keeps the points and places every seated player of this court.
    void GetMapSlotTransformsOnSceneLoaded(std::vector<engine::GameObject*> transforms);
    void CharacterAssignedToSlot(int slotId, int playerId);
    // Only while the court's scene is loaded (its first slot point is present).
    void InstantiatePlayer(int slotId);
    // Logs an error and gives none for an unknown id.
    Slot_SO* GetSlotWithId(int id) const;
    const std::vector<Slot_SO*>& Slots() const { return slot_SOs; }

private:
    std::vector<Slot_SO*> GetAllSlotsOfTheActiveMap() const { return slot_SOs; }

    ReferenceManager* referenceManager;
    std::vector<Slot_SO*> slot_SOs;
    std::vector<engine::GameObject*> slotTransforms;
    engine::Subscriptions subscriptions_;         // for the manager's life
    engine::Subscriptions selectedSubscriptions_; // while the court is the shown one
    engine::Subscriptions slotPointsWait_;        // until the shown court's scene hands over its points
};
