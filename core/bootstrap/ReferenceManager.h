#pragma once

#include "engine/core/Component.h"

class GlobalVariablesHolder_SO;
class AllPlayerCards_SO;
class AllMaps_SO;
class AllBoosterCards_SO;
class AllRerollers_SO;
class AllGoldCurrencyCards_SO;
class AllCashCurrencyCards_SO;
class AllMapPerks_SO;
class AllSlots_SO;
class AllPacks_SO;
class PlayersManager;
class BoosterCardsManager;
class AllMapsManager;
class SlotsManager;
class MoneyTextManager;
class GameplayManager;
class PlayerUpgradeManager;
class PlayerLevelCalculatorManager;
class MapUpgradeManager;
class MapUpgradePriceCalculationManager;
class MapUpgradeLevelCalculationManager;
class MapUpgradeValueCalculationManager;
class BoosterManager;
class LevelManager;
class MapVisualManager;
class Booster3DManager;
class CardResourceManager;
class RequirementsManager;
class PlayerRequiredCardCountManager;
class PlayerUpgradeCalculationManager;
class TapManager;
class HoldManager;
class PinchManager;
class CameraManager;
class CameraOptimization;
class DunkManager;
class FreeStyleManager;
class MusicManager;
class RenderTextureManager;
class CourtUpgradePanel3DController;
class RenderObjectSceneManager;
class SaveManager;
class TimeManager;
class TimersManager;
class FirstSessionManager;
class UIManager;
class QueueManager;
class TutorialManager;
class ObjectiveManager;
class QuestManager;
class PackOpener;
class PackManager;
class StoreManager;
class InAppManager;
class LiveOpsPackManager;
class TimeLimitedPackManager;
class SpecialTimeLimitedPlayerOfferManager;
class NoAdsOfferManager;
class PlayerRequirementGoldOfferManager;
class DailyCashPackPriceSetter;
class ScrollingBackgroundSetter;
class PlayerCardWithImageController3D;
class BoosterCardWithImageController3D;
class CurrencyCardWithImageController3D;
class AttentionNotificationManager;
class ServicesBootstrapManager;
class SocialServiceManager;
class AnalyticsManager;
class AttributionService;
class GameServicesManager;
class InAppReviewManager;
class GDPRConsentManager;

// The registry: one field per manager and per definition catalogue, handed to every manager's Init.
// Each field is read through a property of the same name with a capital first letter.
#define QV_REFERENCE_FIELDS(X)                                                          \
    /* definitions */                                                                   \
    X(GlobalVariablesHolder_SO, globalVariables, GlobalVariables)                       \
    X(AllPlayerCards_SO, allPlayerCards, AllPlayerCards)                                \
    X(AllMaps_SO, allMaps, AllMaps)                                                     \
    X(AllBoosterCards_SO, allBoosterCards, AllBoosterCards)                             \
    X(AllRerollers_SO, allRerollers, AllRerollers)                                      \
    X(AllGoldCurrencyCards_SO, allGoldCurrencyCards, AllGoldCurrencyCards)              \
    X(AllCashCurrencyCards_SO, allCashCurrencyCards, AllCashCurrencyCards)              \
    X(AllMapPerks_SO, allMapPerks, AllMapPerks)                                         \
    X(AllSlots_SO, allSlotsSO, AllSlots_SO)                                             \
    X(AllPacks_SO, allPacks, AllPacks)                                                  \
    /* economy and court managers */                                                    \
    X(PlayersManager, playersManager, PlayersManager)                                   \
    X(BoosterCardsManager, boosterCardsManager, BoosterCardsManager)                    \
    X(AllMapsManager, allMapsManager, AllMapsManager)                                   \
    X(SlotsManager, slotsManager, SlotsManager)                                         \
    X(MoneyTextManager, moneyTextManager, MoneyTextManager)                             \
    X(GameplayManager, gameplayManager, GameplayManager)                                \
    X(PlayerUpgradeManager, upgradeManagerPlayer, UpgradeManagerPlayer)                 \
    X(PlayerLevelCalculatorManager, playerLevelCalculatorManager, PlayerLevelCalculatorManager) \
    X(MapUpgradeManager, mapUpgradeManager, MapUpgradeManager)                          \
    X(MapUpgradePriceCalculationManager, mapUpgradePriceCalculationManager, MapUpgradePriceCalculationManager) \
    X(MapUpgradeLevelCalculationManager, mapUpgradeLevelCalculationManager, MapUpgradeLevelCalculationManager) \
    X(MapUpgradeValueCalculationManager, mapUpgradeValueCalculationManager, MapUpgradeValueCalculationManager) \
    X(BoosterManager, boosterManager, BoosterManager)                                   \
    X(LevelManager, levelManager, LevelManager)                                         \
    X(MapVisualManager, mapVisualManager, MapVisualManager)                             \
    X(Booster3DManager, booster3DManager, Booster3DManager)                             \
    X(CardResourceManager, cardResourceManager, CardResourceManager)                    \
    X(RequirementsManager, requirementsManager, RequirementsManager)                    \
    X(PlayerRequiredCardCountManager, playerRequiredCardCountManager, PlayerRequiredCardCountManager) \
    X(PlayerUpgradeCalculationManager, playerUpgradeCalculationManager, PlayerUpgradeCalculationManager) \
    /* court play */                                                                    \
    X(TapManager, tapManager, TapManager)                                               \
    X(HoldManager, holdManager, HoldManager)                                            \
    X(PinchManager, pinchManager, PinchManager)                                         \
    X(CameraManager, cameraManager, CameraManager)                                      \
    X(CameraOptimization, cameraOptimization, CameraOptimization)                       \
    X(DunkManager, dunkManager, DunkManager)                                            \
    X(FreeStyleManager, freeStyleManager, FreeStyleManager)                             \
    X(MusicManager, musicManager, MusicManager)                                         \
    X(RenderTextureManager, renderTextureManager, RenderTextureManager)                 \
    X(RenderObjectSceneManager, renderObjectSceneManager, RenderObjectSceneManager)     \
    X(CourtUpgradePanel3DController, courtUpgradePanel3DController, CourtUpgradePanel3DController) \
    /* core */                                                                          \
    X(SaveManager, saveManager, SaveManager)                                            \
    X(TimeManager, timeManager, TimeManager)                                            \
    X(TimersManager, timersManager, TimersManager)                                      \
    X(FirstSessionManager, firstSessionManager, FirstSessionManager)                    \
    /* UI, store, goals */                                                              \
    X(UIManager, uiManager, UiManager)                                                  \
    X(QueueManager, queueManager, QueueManager)                                         \
    X(TutorialManager, tutorialManager, TutorialManager)                                \
    X(ObjectiveManager, objectiveManager, ObjectiveManager)                             \
    X(QuestManager, questManager, QuestManager)                                         \
    X(PackOpener, packOpener, PackOpener)                                               \
    X(PackManager, packManager, PackManager)                                            \
    X(StoreManager, storeManager, StoreManager)                                         \
    X(InAppManager, inAppManager, InAppManager)                                         \
    X(LiveOpsPackManager, liveOpsPackManager, LiveOpsPackManager)                       \
    X(TimeLimitedPackManager, timeLimitedPackManager, TimeLimitedPackManager)           \
    X(SpecialTimeLimitedPlayerOfferManager, specialTimeLimitedPlayerOfferManager, SpecialTimeLimitedPlayerOfferManager) \
    X(NoAdsOfferManager, noAdsOfferManager, NoAdsOfferManager)                          \
    X(PlayerRequirementGoldOfferManager, playerRequirementGoldOfferManager, PlayerRequirementGoldOfferManager) \
    X(DailyCashPackPriceSetter, dailyCashPackPriceSetter, DailyCashPackPriceSetter)     \
    X(ScrollingBackgroundSetter, scrollingBackgroundSetter, ScrollingBackgroundSetter)  \
    /* the large cards the detail, star-up and pack-opening views borrow */              \
    X(PlayerCardWithImageController3D, large3DPlayerCard, Large3DPlayerCard)            \
    X(BoosterCardWithImageController3D, large3DBoosterCard, Large3DBoosterCard)         \
    X(CurrencyCardWithImageController3D, large3DCurrencyCard, Large3DCurrencyCard)      \
    X(AttentionNotificationManager, attentionNotificationManager, AttentionNotificationManager) \
    /* platform services */                                                             \
    X(ServicesBootstrapManager, servicesBootstrapManager, ServicesBootstrapManager)     \
    X(SocialServiceManager, socialServiceManager, SocialServiceManager)                 \
    X(AnalyticsManager, analyticsManager, AnalyticsManager)                             \
    X(AttributionService, attributionService, AttributionService)                       \
    X(GameServicesManager, gameServicesManager, GameServicesManager)                    \
    X(InAppReviewManager, inAppReviewManager, InAppReviewManager)                       \
    X(GDPRConsentManager, gdprConsentManager, GdprConsentManager)

class ReferenceManager : public engine::Component {
public:
#define QV_REFERENCE_ACCESSORS(Type, field, Property)                  \
    ::Type& Property() const { return *field; }                        \
    void Set##Property(::Type& value) { field = &value; }
    QV_REFERENCE_FIELDS(QV_REFERENCE_ACCESSORS)
#undef QV_REFERENCE_ACCESSORS

private:
#define QV_REFERENCE_FIELD(Type, field, Property) ::Type* field = nullptr;
    QV_REFERENCE_FIELDS(QV_REFERENCE_FIELD)
#undef QV_REFERENCE_FIELD
};
