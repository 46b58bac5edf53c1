#pragma once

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
