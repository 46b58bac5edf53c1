#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The pack-opening popup on the UI object, initialised by the UI's start-up.
void AddPackOpeningParts(const GameSceneParts& parts);
