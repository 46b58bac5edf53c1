#pragma once

// Enumerations of the card, court and slot definitions; values are saved as these numbers.
// (Rarity, StatType, MapUpgradeType, LockStatus, BoosterType and BoosterCategory: GameEnums.h.)

enum class CardType : int { PlayerCard = 0, ConsumableCard = 1, GoldCard = 2, CashCard = 3, FEATUREDCARD = 4 };

enum class SeenStatus : int { Seen = 0, Not_Seen = 1 };

enum class PlayerUpgradeAvailableState : int { Available = 0, NotAvailableRequireStarUp = 1, NotAvailableMaxedOut = 2 };

enum class MapUpgradeAvailableState : int { Available = 0, NotAvailableMaxedOut = 1 };
