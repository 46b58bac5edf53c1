#include "economy/courts/MapSlotsManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "economy/players/PlayersManager.h"

MapSlotsManager::MapSlotsManager(ReferenceManager& refs, std::vector<Slot_SO*> slots)
    : referenceManager(&refs), slot_SOs(std::move(slots)), slotTransforms(5, nullptr) {
    EventManager::OnCharacterAssignedToSlot.Subscribe(this, &MapSlotsManager::CharacterAssignedToSlot);
}

MapSlotsManager::~MapSlotsManager() {
    EventManager::OnCharacterAssignedToSlot.Unsubscribe(this, &MapSlotsManager::CharacterAssignedToSlot);
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
    EventManager::OnGetAllSlotsOfTheActiveMap.Unsubscribe(this, &MapSlotsManager::GetAllSlotsOfTheActiveMap);
}

void MapSlotsManager::MapSelected() {
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Subscribe(this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
    EventManager::OnGetAllSlotsOfTheActiveMap.Unsubscribe(this, &MapSlotsManager::GetAllSlotsOfTheActiveMap);
    EventManager::OnGetAllSlotsOfTheActiveMap.Subscribe(this, &MapSlotsManager::GetAllSlotsOfTheActiveMap);
}

void MapSlotsManager::MapDeselected() {
    EventManager::OnGetAllSlotsOfTheActiveMap.Unsubscribe(this, &MapSlotsManager::GetAllSlotsOfTheActiveMap);
    // The points belong to the scene that goes with the court.
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
    slotTransforms.assign(5, nullptr);
}

void MapSlotsManager::GetMapSlotTransformsOnSceneLoaded(std::vector<engine::GameObject*> transforms) {
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(this, &MapSlotsManager::GetMapSlotTransformsOnSceneLoaded);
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
