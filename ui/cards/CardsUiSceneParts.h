#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The card screens' parts on the UI object: the inventory and its two card menus, and the card-source popup.
void AddCardsUiParts(const GameSceneParts& parts);
