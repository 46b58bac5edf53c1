#pragma once

// Enumerations shared across the game model; values are saved and sent as these numbers.

enum class Rarity : int { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

enum class MainState : int { Game = 0, Overview = 1 };

enum class InternetStatus : int { Connected = 0, NotConnected = 1 };
