#include "economy/MapManager.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"

#include <algorithm>

void MapManager::Init(ReferenceManager& references, Map_SO& court) {
    referenceManager = &references;
    map = &court;
}

bool MapManager::IsThisSlotInThisMap(int slotId) const {
    return map && std::any_of(map->slots.begin(), map->slots.end(), [slotId](const Slot_SO* s) { return s && s->id == slotId; });
}

void MapManager::UnlockMap() {
    if (!map) return;
    map->isUnlocked = true;
    CurrencyManager_SO::Instance().SpendCash(map->price);
    EventManager::MapUnlocked(map->id);
    SaveManager::SaveMapData(true);
    VDebug::Log(map->courtName + " unlocked");
}
