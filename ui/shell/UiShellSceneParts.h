#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The UI shell's parts on the UI object: the UI manager, the panel queue, the scrolling background,
// the attention badges, the bars, slot buttons and overview of the HUD, and the offline-earnings,
// loading and court-transition panels.
void AddUiShellParts(const GameSceneParts& parts);
