#pragma once

#include "core/data/GameEnums.h"

// Chooses between tap and swipe shooting: the settings screens call it with the player's choice.
// The choice holds for this run only; every start is in the tap mode.
namespace InputControlSwitch {
void Choose(InputControlType type);
}
