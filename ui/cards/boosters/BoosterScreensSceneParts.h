#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The booster screens on the UI object: the boosters list, the booster details screen and the
// cooldown-skip popup, with their start-up steps and ticks handed to the UI manager.
void AddBoosterScreenParts(const GameSceneParts& parts);
