#include "economy/courts/MapSlotsManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "economy/players/PlayersManager.h"

MapSlotsManager::MapSlotsManager(ReferenceManager& refs, std::vector<Slot_SO*> slots)
    : referenceManager(&refs), slot_SOs(std::move(slots)), slotTransforms(5, nullptr) {
    subscriptions_.Add(EventManager::OnCharacterAssignedToSlot, this, &MapSlotsManager::CharacterAssignedToSlot);
}

void MapSlotsManager::MapSelected() {
    slotPointsWait_.Clear();
    slotPointsWait_.Add(EventManager::OnSendMapSlotTransformsOnSceneLoaded, this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
    selectedSubscriptions_.Clear();
    selectedSubscriptions_.Add(EventManager::OnGetAllSlotsOfTheActiveMap, this, &MapSlotsManager::GetAllSlotsOfTheActiveMap);
}

void MapSlotsManager::MapDeselected() {
    selectedSubscriptions_.Clear();
    // The points belong to the scene that goes with the court.
    slotPointsWait_.Clear();
    slotTransforms.assign(5, nullptr);
}

void MapSlotsManager::GetMapSlotTransformsOnSceneLoaded(std::vector<engine::GameObject*> transforms) {
    slotPointsWait_.Clear();
    transforms.resize(5, nullptr);
    slotTransforms = std::move(transforms);
    for (Slot_SO* slot : slot_SOs)
        if (slot && slot->AssignedPlayer()) InstantiatePlayer(slot->Id());
}

void MapSlotsManager::CharacterAssignedToSlot(int slotId, int) {
    for (const Slot_SO* slot : slot_SOs)
        if (slot && slot->Id() == slotId) {
            InstantiatePlayer(slotId);
            return;
        }
}

void MapSlotsManager::InstantiatePlayer(int slotId) {
    if (!slotTransforms.front()) return;
    Slot_SO* slot = GetSlotWithId(slotId);
    if (!slot || !slot->AssignedPlayer()) return;
    const auto index = static_cast<std::size_t>(slot->Index());
    engine::GameObject* point = index < slotTransforms.size() ? slotTransforms[index] : nullptr;
    if (point) referenceManager->PlayersManager().InitPlayerInCourt(slot, *point);
}

Slot_SO* MapSlotsManager::GetSlotWithId(int id) const {
    for (Slot_SO* slot : slot_SOs)
        if (slot && slot->Id() == id) return slot;
    VDebug::LogError("Böyle bir slot bulunamadı?\?!!");
    return nullptr;
}
