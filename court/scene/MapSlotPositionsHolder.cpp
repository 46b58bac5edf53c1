/*
 * Broadcasts the court's slot places through EventManager when Init is called.
 */
#include "court/scene/MapSlotPositionsHolder.h"

#include "core/events/EventManager.h"

void MapSlotPositionsHolder::Init() { EventManager::SendMapSlotTransformsOnSceneLoaded(slotPositions); }
