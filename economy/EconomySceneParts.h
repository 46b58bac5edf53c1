#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The economy's managers: players and their upgrades, XP and fame, slots, court upgrades, boosters,
// card sources and court requirements.
void AddEconomyParts(const GameSceneParts& parts);
