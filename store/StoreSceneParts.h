#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The store's managers: packs, real-money purchases, the store, pack opening and the offers.
void AddStoreParts(const GameSceneParts& parts);
