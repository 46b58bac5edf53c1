#pragma once

#include "core/data/GameEnums.h"
#include "core/events/HubMacros.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class Backboard;
class Card_Base_SO;
class Card_Booster_SO;
class Card_Currency_SO;
class Card_Player_SO;
class Fame_SO;
class Hoop;
class Map_SO;
class MapReferenceManager;
class Pack_SO_Base;
class PlayerDunkCameraController;
class Quest;
class Slot_SO;
class Stock_SO;
class StoreItem;
class UnbiasedTimerObject;

// The game event hub: game facts, requests served by one manager and queries answered by one
// provider. Every event is listed once in the table below: event name, raise operation, handler
// signature, how its raise behaves and what the event means. Scene transforms and scene objects
// travel as their scene object.
#define QV_GAME_EVENTS(X)                                                                                          \
    /* court scenes and the court registry */                                                                       \
    X(ChangeMap, ChangeMap, void(int index), Plain, Request)                                                        \
    X(LoadMap, LoadMap, void(int index), Plain, Request)                                                            \
    X(CourtSceneFullyLoaded, CourtSceneFullyLoaded, void(int id), Plain, Fact)                                      \
    X(ActiveMapChanged, ActiveMapChanged, void(Map_SO* map), Custom, Fact)                                          \
    X(MapLoadCompleted, MapLoadCompleted, void(bool isFirstTime), Plain, Fact)                                      \
    X(MapAssetLoaded, MapAssetsLoaded, void(), Plain, Fact)                                                         \
    X(SendMapSlotTransformsOnSceneLoaded, SendMapSlotTransformsOnSceneLoaded,                                       \
      void(std::vector<engine::GameObject*> transforms), Plain, Fact)                                               \
    X(SendMapMoneyTextSpawnPositionOnSceneLoaded, SendMapMoneyTextSpawnPositionOnSceneLoaded,                       \
      void(engine::GameObject* transform), Plain, Fact)                                                             \
    X(SendMapReferenceManagerOnSceneLoaded, SendMapReferenceManagerOnSceneLoaded,                                   \
      void(MapReferenceManager* mapReferenceManager), Plain, Fact)                                                  \
    X(GetMapReferenceManager, GetMapReferenceManager, MapReferenceManager*(), Plain, Query)                         \
    X(GetActiveMap, GetActiveMap, Map_SO*(), Required, Query)                                                       \
    X(GetAllSlotsOfTheMapByPlayerId, GetAllSlotsOfTheMapByPlayerId, std::vector<Slot_SO*>(int playerId),            \
      Required, Query)                                                                                              \
    X(HoopEnabled, HoopEnabled, void(Hoop* hoop), Plain, Fact)                                                      \
    X(BackboardEnabled, BackboardEnabled, void(Backboard* backboard), Plain, Fact)                                  \
    X(GetThrowTargetPosition, GetThrowTargetPosition, engine::Vector3(), Required, Query)                           \
    X(UnlockMap, UnlockMap, void(int mapId), Plain, Request)                                                        \
    X(MapUnlocked, MapUnlocked, void(int mapId), Plain, Fact)                                                       \
    X(NewCourtIsAvailable, NewCourtIsAvailable, void(Map_SO* map), Plain, Fact)                                     \
    /* slots, seating and the active slot */                                                                        \
    X(RequestAssignCharacterToSlot, RequestAssignCharacterToSlot, void(Slot_SO* slot, Card_Player_SO* player,       \
      std::function<void()> OnAssignCallback, bool changeSlotAfterAssign, bool saveAfterAssign), Plain, Request)    \
    X(AssignCharacterToSlot, AssignCharacterToSlot, void(int slotId, int characterId, bool changeSlotAfterAssign,   \
      bool saveAfterAssign, bool swapPlayer), Plain, Request)                                                       \
    X(CharacterAssignedToSlot, CharacterAssignedToSlot, void(int slotId, int playerId), Plain, Fact)                \
    X(AssignCharacterToSlotCompleted, AssignCharacterToSlotCompleted, void(int slotId, int playerId,                \
      bool changeSlotAfterAssign), Plain, Fact)                                                                     \
    X(GetCardPlayerSoById, GetCardPlayerSoById, Card_Player_SO*(int id), Required, Query)                           \
    X(RemovePlayerFromSlot, RemovePlayerFromSlot, void(int slotId, int playerId), Plain, Request)                   \
    X(PlayerRemovedFromSlot, PlayerRemovedFromSlot, void(int slotId), Plain, Fact)                                  \
    X(GetAllSlotsOfTheActiveMap, GetAllSlotsOfTheActiveMap, std::vector<Slot_SO*>(), Required, Query)               \
    X(SwitchActiveSlot, SwitchActiveSlot, void(int index), Plain, Request)                                          \
    X(ActiveSlotSwitched, ActiveSlotSwitched, void(Slot_SO* slot), Plain, Fact)                                     \
    X(GetActiveSlot, GetActiveSlot, Slot_SO*(), Plain, Query)                                                       \
    X(ActivePlayerChanged, ActivePlayerChanged, void(Card_Player_SO* player), Plain, Fact)                          \
    X(UnlockSlot, UnlockSlot, void(Slot_SO* slotSo), Plain, Request)                                                \
    X(SlotUnlocked, SlotUnlocked, void(Slot_SO* slotSo), Plain, Fact)                                               \
    /* player and court upgrades, court levels and perks */                                                         \
    X(UpgradePlayer, UpgradePlayer, void(Card_Player_SO* player, StatType stat), Plain, Request)                    \
    X(CalculatePlayerStatValue, CalculatePlayerStatValue, void(Card_Player_SO* player, StatType stat), Plain,       \
      Request)                                                                                                      \
    X(CalculatePlayerFinalStat, CalculatePlayerFinalStat, void(Card_Player_SO* player, StatType stat), Plain,       \
      Request)                                                                                                      \
    X(CalculatePlayerUpgradePrice, CalculatePlayerUpgradePrice, void(Card_Player_SO* player, StatType stat),        \
      Plain, Request)                                                                                               \
    X(CalculatePlayerStatLevelUp, CalculatePlayerStatLevelUp, void(Card_Player_SO* player, StatType stat), Plain,   \
      Request)                                                                                                      \
    X(PlayerStarUpReady, PlayerStarUpReady, void(Card_Player_SO* player), Plain, Fact)                              \
    X(UpgradeMap, UpgradeMap, void(Map_SO* mapSO, MapUpgradeType mapUpgradeType), Plain, Request)                   \
    X(CalculateMapUpgradeLevelUp, CalculateMapUpgradeLevelUp, void(Map_SO* mapSO, MapUpgradeType mapUpgradeType),   \
      Plain, Request)                                                                                               \
    X(CalculateMapUpgradeValue, CalculateMapUpgradeValue, void(Map_SO* mapSO, MapUpgradeType mapUpgradeType),       \
      Plain, Request)                                                                                               \
    X(CalculateMapUpgradePrice, CalculateMapUpgradePrice, void(Map_SO* mapSO, MapUpgradeType mapUpgradeType),       \
      Plain, Request)                                                                                               \
    X(MapUpgradeLevelUp, MapUpgradeLevelUp, void(Map_SO* mapSO, MapUpgradeType mapUpgradeType), Plain, Fact)        \
    X(MapUpgradeLevelUpModelLoaded, MapUpgradeLevelUpModelLoaded, void(Map_SO* mapSO,                               \
      MapUpgradeType mapUpgradeType), Plain, Fact)                                                                  \
    X(CourtLevelUp, CourtLevelUp, void(Map_SO* map, int courtLevel), Plain, Fact)                                   \
    X(RerollMapPassiveAbility, RerollMapPassiveAbility, void(int mapId, int mapPassiveAbilityId), Plain, Request)   \
    X(RerolledMapPassiveAbility, RerolledMapPassiveAbility, void(), Plain, Fact)                                    \
    X(CourtPerkRefreshed, CourtPerkRefreshed, void(), Plain, Fact)                                                  \
    /* user level and fame */                                                                                       \
    X(LevelIncreased, LevelIncreased, void(Fame_SO* fame), Plain, Fact)                                             \
    X(FameLevelIncreased, FameLevelIncreased, void(Fame_SO* fame), Plain, Fact)                                     \
    X(GetPlayerLevel, GetPlayerLevel, Fame_SO*(), Required, Query)                                                  \
    /* shots and shooting control */                                                                                \
    X(Basket, Basket, void(int playerId), Plain, Fact)                                                              \
    X(CriticalBasket, CriticalBasket, void(), Plain, Fact)                                                          \
    X(MissedBasket, MissedBasket, void(int playerId), Plain, Fact)                                                  \
    X(HoopBackboardHit, HoopBackboardHit, void(int playerId), Plain, Fact)                                          \
    X(HoopBackboardNotHit, HoopBackboardNotHit, void(int playerId), Plain, Fact)                                    \
    X(IsAccurateShoot, IsAccurateShoot, void(bool isAccurate), Plain, Fact)                                         \
    X(InputControlTypeChanged, InputControlTypeChanged, void(InputControlType inputControlType), Plain, Fact)       \
    /* camera and views */                                                                                          \
    X(SwitchToOverview, SwitchToOverview, void(), Plain, Request)                                                   \
    X(SwitchFastToOverview, SwitchFastToOverview, void(), Plain, Request)                                           \
    X(SwitchToOverviewForPlacigPlayerInSlot, SwitchToOverviewForPlacigPlayerInSlot, void(Card_Player_SO* player),   \
      Plain, Request)                                                                                               \
    X(SwitchToGameView, SwitchToGameView, void(), Plain, Request)                                                   \
    X(SwitchToGameViewWithSlot, SwitchToGameViewWithSlot, void(int index), Plain, Request)                          \
    X(SwitchCameraToOverviewImmediately, SwitchCameraToOverviewImmediately, void(), Plain, Request)                 \
    X(GetIsViewSwitching, GetIsViewSwitching, bool(), Required, Query)                                              \
    X(CameraSwitching, CameraSwitching, void(), Plain, Fact)                                                        \
    X(CameraSwitched, CameraSwitched, void(), Plain, Fact)                                                          \
    X(CameraViewSwitching, CameraViewSwitching, void(), Plain, Fact)                                                \
    X(CameraViewSwitched, CameraViewSwitched, void(), Plain, Fact)                                                  \
    X(MakeSwitchableToGameview, MakeSwitchableToGameview, void(), Plain, Request)                                   \
    X(SetSlotVirtualCameraProperties, SetSlotVirtualCameraProperties, void(), Plain, Request)                       \
    X(ActivateMapUnlockCamera, ActivateMapUnlockCamera, void(), Plain, Request)                                     \
    X(NewCourtUnlockCameraAnimationFinished, NewCourtUnlockCameraAnimationFinished, void(), Plain, Fact)            \
    /* boosters */                                                                                                  \
    X(UseGlobalBooster, UseGlobalBooster, void(Card_Booster_SO* booster), Plain, Request)                           \
    X(UsePlayerBooster, UsePlayerBooster, void(Card_Booster_SO* booster, Card_Player_SO* player), Plain, Request)   \
    X(UseMapBooster, UseMapBooster, void(Card_Booster_SO* booster, Map_SO* map), Plain, Request)                    \
    X(BoosterStarted, BoosterStarted, void(Card_Booster_SO* booster), Plain, Fact)                                  \
    X(BoosterEnded, BoosterEnded, void(Card_Booster_SO* booster), Plain, Fact)                                      \
    X(GlobalBoosterStarted, GlobalBoosterStarted, void(Card_Booster_SO* booster), Plain, Fact)                      \
    X(GlobalBoosterEnded, GlobalBoosterEnded, void(), Plain, Fact)                                                  \
    X(MapBoosterStarted, MapBoosterStarted, void(Card_Booster_SO* booster, Map_SO* map), Plain, Fact)               \
    X(MapBoosterEnded, MapBoosterEnded, void(Map_SO* map), Plain, Fact)                                             \
    X(PlayerBoosterStarted, PlayerBoosterStarted, void(Card_Booster_SO* booster, Card_Player_SO* player), Plain,    \
      Fact)                                                                                                         \
    X(PlayerBoosterEnded, PlayerBoosterEnded, void(Card_Player_SO* player), Plain, Fact)                            \
    X(BoosterCooldownSkipped, BoosterCooldownSkipped, void(int boosterId), Plain, Fact)                             \
    X(BoosterCooldownEnded, BoosterCooldownEnded, void(), Plain, Fact)                                              \
    X(CheckBoostersForAFKTime, CheckBoostersForAFKTime, void(double afkTime), Plain, Request)                       \
    X(InitialBoostersAdded, InitialBoostersAdded, void(int count), Plain, Fact)                                     \
    X(Booster3DSpawned, Booster3DSpawned, void(BoosterType boosterType, engine::GameObject* booster3D,              \
      bool isSecondCall), Plain, Fact)                                                                              \
    X(BoosterCameraStarted, BoosterCameraStarted, void(), Plain, Fact)                                              \
    X(BoosterCameraEnded, BoosterCameraEnded, void(), Plain, Fact)                                                  \
    /* packs, loot, stock, currencies and missions */                                                               \
    X(OpenPack, OpenPack, void(Pack_SO_Base* pack), Plain, Request)                                                 \
    X(OpenPackForAdAfterOpeningPack, OpenPackForAdAfterOpeningPack, void(Pack_SO_Base* pack), Plain, Request)       \
    X(PackOpeningLootDecided, PackOpeningLootDecided, void(std::vector<Card_Base_SO*> loot), Plain, Fact)           \
    X(IncreasePlayerCardAmountByLoot, IncreasePlayerCardAmountByLoot, void(Card_Player_SO* card_Player_SO),         \
      Plain, Fact)                                                                                                  \
    X(IncreaseBoosterCardAmountByLoot, IncreaseBoosterCardAmountByLoot, void(Card_Booster_SO* card_Booster_SO),     \
      Plain, Fact)                                                                                                  \
    X(StockHasChanged, StockHasChanged, void(Stock_SO* stockSO), Plain, Fact)                                       \
    X(PackPriceChanged, PackPriceChanged, void(Pack_SO_Base* pack), Plain, Fact)                                    \
    X(CashEarned, CashEarned, void(double value), Plain, Fact)                                                      \
    X(CashSpend, CashSpend, void(double value), Plain, Fact)                                                        \
    X(GoldEarned, GoldEarned, void(double value), Plain, Fact)                                                      \
    X(GoldSpend, GoldSpend, void(double value), Plain, Fact)                                                        \
    X(QuestStepIncreased, QuestStepIncreased, void(Quest* quest), Plain, Fact)                                      \
    X(QuestFinished, QuestFinished, void(Quest* quest), Plain, Fact)                                                \
    /* 3D views inside panels */                                                                                    \
    X(EnablePlayerRenderTexture, EnablePlayerRenderTexture, void(std::string playerName,                            \
      RenderTextureCameraState cameraState, PlayerRenderTextureAnimationType playerRenderTextureAnimationType,      \
      bool enableShadow), Plain, Request)                                                                           \
    X(DisablePlayerRenderTexture, DisablePlayerRenderTexture, void(), Plain, Request)                               \
    X(EnableBadgeRenderTexture, EnableBadgeRenderTexture, void(std::string badge), Plain, Request)                  \
    X(DisableBadgeRenderTexture, DisableBadgeRenderTexture, void(), Plain, Request)                                 \
    X(EnableBoosterRenderTexture, EnableBoosterRenderTexture, void(std::string BoosterName,                         \
      RenderTextureCameraState cameraState), Plain, Request)                                                        \
    X(DisableBoosterRenderTexture, DisableBoosterRenderTexture, void(), Plain, Request)                             \
    X(EnableCurrencyRenderTexture, EnableCurrencyRenderTexture, void(Card_Currency_SO* currency,                    \
      RenderTextureCameraState cameraState), Plain, Request)                                                        \
    X(DisableCurrencyRenderTexture, DisableCurrencyRenderTexture, void(), Plain, Request)                           \
    X(EnableTheManagerRenderTexture, EnableTheManagerRenderTexture, void(RenderTextureCameraState cameraState),     \
      Plain, Request)                                                                                               \
    X(DisableTheManagerRenderTexture, DisableTheManagerRenderTexture, void(), Plain, Request)                       \
    X(PlayRandomPlayerRenderTextureAnimation, PlayRandomPlayerRenderTextureAnimation, void(), Plain, Request)       \
    X(EnableParticleCamera, EnableParticleCamera, void(ParticleCameraType particleCameraType), Plain, Request)      \
    X(DisableParticleCamera, DisableParticleCamera, void(ParticleCameraType particleCameraType), Plain, Request)    \
    /* dunk and freestyle */                                                                                        \
    X(DunkMainCameraReady, DunkMainCameraReady, void(), Plain, Fact)                                                \
    X(DunkPlayerReady, DunkPlayerReady, void(PlayerDunkCameraController* playerDunkCameraController), Plain, Fact)  \
    X(DunkResult, DunkResult, void(bool isSuccessful), Plain, Fact)                                                 \
    X(DunkAnimationPosition, DunkAnimationPosition, void(::DunkAnimationPosition dunkAnimationPosition), Plain,     \
      Fact)                                                                                                         \
    X(DunkPlayerOnLand, DunkPlayerOnLand, void(), Plain, Fact)                                                      \
    X(ResetDunkHoop, ResetDunkHoop, void(), Plain, Request)                                                         \
    X(DunkAnimationFinished, DunkAnimationFinished, void(), Plain, Fact)                                            \
    X(FreeStyleCameraReady, FreeStyleCameraReady, void(), Plain, Fact)                                              \
    X(FreeStyleSliderClick, FreeStyleSliderClick, void(DunkBarState dunkBarState), Plain, Fact)                     \
    X(FreeStyleBasket, FreeStyleBasket, void(), Plain, Fact)                                                        \
    X(CompleteFreeStyle, CompleteFreeStyle, void(), Plain, Fact)                                                    \
    X(FreeStyleAnimationFinished, FreeStyleAnimationFinished, void(), Plain, Fact)                                  \
    /* ads, purchases and consent */                                                                                \
    X(RewardedVideoReady, RewardedReady, void(), Plain, Fact)                                                       \
    X(ShowRewardedVideo, ShowRewardedVideo, void(std::function<void()> methodToExecuteAfterRewardedIsWatched,       \
      RewardedType rewardedType, std::function<void()> methodToExecuteRewardedIsNotWatched), Plain, Request)        \
    X(ShowInterstitialVideo, ShowInterstitialVideo, void(InterstitialType interstitialType, bool isPauseGame),      \
      Plain, Request)                                                                                               \
    X(ShowBanner, ShowBanner, void(), Plain, Request)                                                               \
    X(HideBanner, HideBanner, void(), Plain, Request)                                                               \
    X(ShowRewardedInterstitial, ShowRewardedInterstitial, void(), Plain, Request)                                   \
    X(ShowAppOpenAd, ShowAppOpenAd, void(), Plain, Request)                                                         \
    X(RewardedVideoStarted, RewardedVideoStarted, void(), Plain, Fact)                                              \
    X(InterstitialVideoStarted, InterstitialVideoStarted, void(), Plain, Fact)                                      \
    X(RefreshGamePauseTime, RefreshGamePauseTime, void(), Plain, Request)                                           \
    X(SubscriptionStatusChanged, SubscriptionStatusChanged, void(bool isSubscribed), Plain, Fact)                   \
    X(InAppInitialized, InAppInitialized, void(bool value), Plain, Fact)                                            \
    X(StoreItemWithInAppBought, StoreItemWithInAppBought, void(StoreItem* storeItem), Plain, Fact)                  \
    X(NoAdsBought, NoAdsBought, void(bool value), Plain, Fact)                                                      \
    X(TeamManagerBought, TeamManagerBought, void(bool value), Plain, Fact)                                          \
    X(NoAdsOfferDiscountChanged, NoAdsOfferDiscountChanged, void(), Plain, Fact)                                    \
    X(GDPRCheckFinished, GDPRCheckFinished, void(bool isConsentReceived, bool isUserInEU), Plain, Fact)             \
    /* time, application and connectivity */                                                                        \
    X(TimerIsDoneForUnbiasedObject, TimerIsDoneForUnbiasedObject, void(UnbiasedTimerObject* unbiasedTimerObject),   \
      Plain, Fact)                                                                                                  \
    X(AddUnbiasedTimedObjectToList, AddUnbiasedTimedObjectToList, void(UnbiasedTimerObject* unbiasedTimerObject),   \
      Plain, Request)                                                                                               \
    X(OnlineTimeFetched, OnlineTimeFetched, void(engine::DateTime time), Plain, Fact)                               \
    X(ChangeTimeScale, ChangeTimeScale, void(float time), Plain, Request)                                           \
    X(PauseGame, PauseGame, void(), Plain, Request)                                                                 \
    X(UnpauseGame, UnpauseGame, void(), Plain, Request)                                                             \
    X(ApplicationPauseStateChanged, ApplicationPauseStateChanged, void(bool willPause), Plain, Fact)                \
    X(GameManagerInitializationFinished, GameManagerInitializationFinished, void(), Plain, Fact)                    \
    X(InternetConnectionStatusChanged, InternetConnectionStatusChanged,                                             \
      void(InternetStatus currentInternetStatus), Plain, Fact)                                                      \
    X(GetInternetStatus, GetInternetStatus, InternetStatus(), Required, Query)                                      \
    X(LanguageChanged, LanguageChanged, void(std::string language), Plain, Fact)                                    \
    X(GameCenterConnectedSuccessfully, GameCenterConnectedSuccessfully, void(bool value), Plain, Fact)

class EventManager {
public:
    QV_GAME_EVENTS(QV_HUB_EVENT)

    // Hides every upgrade badge of the previous court before telling the listeners, also with none.
    static void ActiveMapChanged(Map_SO* map);

    static constexpr std::array kVocabulary = {QV_GAME_EVENTS(QV_HUB_EVENT_INFO)};
};
