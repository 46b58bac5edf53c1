#pragma once

// The enumerations and small records that the hubs' events carry: panel-queue lanes, HUD looks,
// card-screen modes and pack-opening effects. They live beside the hubs so that every layer can raise
// and serve the events.

class Map_SO;

// The lane a panel or popup asks for; Original means the item's own configured lane.
enum class QueueType : int { Original = 0, Main = 1, Sub = 2, Popup = 3 };

// Order within a lane, smaller first.
enum class QueuePriority : int {
    Tutorial = -2,
    Highest_Internal = -1,
    Highest = 0,
    High = 1,
    Normal = 2,
    Low = 3,
    Lowest = 4,
};

// How the top bar shows itself; LastThemeStateBeforeDontShow brings back the theme before DontShow.
enum class TopInfoMenuTheme : int {
    Default = 0,
    WhiteFontNoBG = 1,
    BlackFontNoBG = 2,
    DontShow = 3,
    LastThemeStateBeforeDontShow = 4,
};

// The screen the scrolling background is shown behind.
enum class ScrollingBackgroundType : int { Player = 0, OfflineEarnings = 1, Milestone = 2, NA = 3 };

// The HUD or store badge a show or hide request addresses; NA is no badge.
enum class AttentionNotificationType : int {
    OverviewButton = 0,
    MissionsButton = 1,
    BoostersButton = 2,
    StoreButton = 3,
    DailyFreePack = 4,
    DailyAdsPack = 5,
    InventoryButton = 6,
    CommonPack = 7,
    RarePack = 8,
    EpicPack = 9,
    LegendaryPack = 10,
    NA = 11,
    PerksToggle = 12,
};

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

// The card particle effects of the pack opening.
enum class PackOpeningParticleType : int { CardBack = 0, CardClick = 1, CardFront = 2, CardTurning = 3 };

// The court perk a reroll popup is asked for: the court and the perk's place in its list.
struct RerollPerkPopupData {
    Map_SO* map = nullptr;
    int perkIndex = 0;
};
