#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The goals' managers: the tutorial, objectives and missions.
void AddGoalsParts(const GameSceneParts& parts);
