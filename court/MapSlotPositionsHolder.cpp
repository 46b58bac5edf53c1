#include "court/MapSlotPositionsHolder.h"

#include "core/events/EventManager.h"

void MapSlotPositionsHolder::Init() { EventManager::SendMapSlotTransformsOnSceneLoaded(slotPositions); }
