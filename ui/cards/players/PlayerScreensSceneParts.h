#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The player screens on the UI object: the player upgrade, star-up, details and compare panels,
// with their start-up steps and ticks handed to the UI manager.
void AddPlayerScreenParts(const GameSceneParts& parts);
