#pragma once

struct GameSceneParts;

// The court screens (the courts list, the upgrade panel and the level-up popup) with their start-up
// steps and ticks.
void AddCourtScreensParts(const GameSceneParts& parts);
