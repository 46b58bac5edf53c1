#pragma once

#include "core/data/GameEnums.h"

enum class SubState : int { NA = 0 };

// The main state of the game: the court view or the overview.
class GameState_SO {
public:
    MainState mainState = MainState::Game;
    SubState subState = SubState::NA;
};
