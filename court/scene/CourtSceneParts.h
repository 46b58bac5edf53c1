#pragma once

#include "core/bootstrap/GameSceneParts.h"

// Court play's parts: the seated players' presence beside the registry; the camera rig, court input,
// render targets, booster props, the mini-games, money texts, court visuals, music and the courts'
// registry among the managers.
void AddCourtParts(const GameSceneParts& parts);
