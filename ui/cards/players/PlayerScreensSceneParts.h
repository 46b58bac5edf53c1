#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The player screens on the UI object: the player upgrade and star-up panels, with their start-up steps and
// ticks handed to the UI manager.
void AddPlayerScreenParts(const GameSceneParts& parts);
