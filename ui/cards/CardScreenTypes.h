#pragma once

// Why the inventory is opened.
enum class InventoryOpenState : int {
    Normal = 0,
    PlayerCardFirst = 1,
    ConsumableFirst = 2,
    OnlyPlayerCard = 3,
    OnlyConsumable = 4,
    FromSlot = 5,
    Compare = 6,
};

// What a click on an inventory card does.
enum class InventoryState : int { Normal = 0, Compare = 1, Assign = 2 };

enum class PlayerUpgradeMultiplier : int { X1 = 0, X10 = 1, XMAX = 2 };

// The upgrade badges; there is no member 1.
enum class UpgradeNotificationType : int { NA = 0, CourtUpgradeButton = 2 };
