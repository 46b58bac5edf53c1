#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The store screens on the UI object: the store page with its fronts, the item detail popup, the
// drop-rate panel and the insufficient-funds popup, with their start-up steps and ticks handed to
// the UI manager.
void AddStorePageParts(const GameSceneParts& parts);
