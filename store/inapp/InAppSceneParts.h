#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The real-money parts of the game scene: the app store's purchase confirmation, when the store
// installed is the simulated one whose confirmation the game draws.
void AddInAppParts(const GameSceneParts& parts);
