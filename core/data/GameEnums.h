#pragma once

// Enumerations shared across the game model; values are saved and sent as these numbers.

enum class Rarity : int { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

enum class MainState : int { Game = 0, Overview = 1 };

enum class InternetStatus : int { Connected = 0, NotConnected = 1 };

// The four player stats; also indexes the per-stat arrays of a card.
enum class StatType : int { MONEY_PER_BASKET = 0, SPEED = 1, ACCURACY = 2, CRITICAL = 3 };

// The upgradable parts of a court.
enum class MapUpgradeType : int { FLOOR = 0, SPECTATOR = 1, HOOP = 2 };

enum class LockStatus : int { LOCKED = 0, LOCKED_BUT_UNLOCKABLE = 1, UNLOCKED = 2 };

enum class CurrencyType : int { Cash = 0, Gold = 1, InApp = 2, RewardedVideo = 3, Free = 4 };

enum class BoosterType : int {
    NA = 0,
    AdsInCourt = 1,
    DJ = 2,
    Trainer = 3,
    Mascot = 4,
    Cheerleader = 5,
    Marketing = 6,
    EnergyDrink = 7,
    Income = 8,
};

enum class BoosterCategory : int { NA = 0, Global = 1, Map = 2, Player = 3 };

// Rewarded-ad placements; a rewarded ad is shown with the member's name as its placement.
enum class RewardedType : int {
    Money_Booster = 0,
    DailyAdsPack = 1,
    DoubleOfflineEarnings = 2,
    SkipBoosterCooldown = 3,
    ReRollCourtPerk = 4,
    DoubleLevelUpEarnings = 5,
    SmallLevelUp = 6,
    Dunk = 7,
    OneAdTimeLimited_Cash = 8,
    OneAdTimeLimited_Gold = 9,
    DunkRefill = 10,
    DoubleXpPanel_Gold = 11,
    DoubleXpPanel_Cash = 12,
    NewCourtOffer = 13,
    BoosterWithAd = 14,
    FreeStyleRefill = 15,
};

// Interstitial placements; Undefined shows one without a placement.
enum class InterstitialType : int { Undefined = 0, PackOpen = 1, StarUp = 2 };

enum class InputControlType : int { Tap = 0, Swipe = 1 };

// Framing, figure animation and particle cameras of the 3D views inside panels.
enum class RenderTextureCameraState : int { HalfBody = 0, FullBody = 1, Currency = 2 };
enum class PlayerRenderTextureAnimationType : int { Normal = 0, WithBall = 1, Dance = 2 };
enum class ParticleCameraType : int { StarUpMeteor = 0, StarUpMultiplier = 1, StatUpgrade = 2, SlotUnlock = 3, CourtUnlock = 4 };

enum class DunkBarState : int { Red = 0, Yellow = 1, Green = 2 };
enum class DunkAnimationPosition : int { NA = 0, Hoop = 1 };
