#pragma once

#include "core/data/GameEnums.h"
#include "core/events/HubArguments.h"
#include "core/events/HubMacros.h"
#include "engine/core/Math.h"

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class Card_Base_SO;
class Card_Booster_SO;
class Card_Player_SO;
class Fame_SO;
class Map_SO;
class OneAdTimeLimitedPopupData;
class Pack_SO_Base;
class Queue_Object_Panel_Base;
class Queue_Object_Popup_Base;
class Quest;
class Slot_SO;
struct SlotPlayerContainer;
class StoreItem;

// The UI event hub: panel requests, panel-queue traffic, HUD, badge and tween requests and a few
// queries. Every event is listed once in the table below (event, raise operation, signature, raise
// kind, meaning). The button requests `OnClickOpen...` and `OnClickClose...` are raised without
// "Click".
#define QV_UI_EVENTS(X)                                                                                            \
    /* taps, pinches and the screen */                                                                              \
    X(TappedOnScreen, TappedOnScreen, void(), Plain, Fact)                                                          \
    X(PinchOpened, PinchOpened, void(), Plain, Fact)                                                                \
    X(PinchClosed, PinchClosed, void(), Plain, Fact)                                                                \
    X(SafeAreaChanged, SafeAreaChanged, void(), Plain, Fact)                                                        \
    /* panel queue */                                                                                               \
    X(AddToUiPanelQueue, AddToUiPanelQueue, void(QueuePriority queuePriority,                                       \
      Queue_Object_Panel_Base* queue_Object_Base, QueueType type), Plain, Request)                                  \
    X(RemoveFromUiPanelQueue, RemoveFromUiPanelQueue, void(QueueType type), Plain, Request)                         \
    X(AddToUiPopupQueue, AddToUiPopupQueue, void(QueuePriority queuePriority,                                       \
      Queue_Object_Popup_Base* queue_Object_Base, QueueType type, std::any obj), Plain, Request)                    \
    X(RemoveFromUiPopupQueue, RemoveFromUiPopupQueue, void(QueueType type), Plain, Request)                         \
    X(ClosePanelFromQueue, ClosePanelFromQueue, void(QueueType type), Plain, Request)                               \
    X(GetIsQueueEmpty, GetIsQueueEmpty, bool(QueueType type), Required, Query)                                      \
    X(MainPanelOpened, MainPanelOpened, void(), Plain, Fact)                                                        \
    X(MainPanelClosed, MainPanelClosed, void(), Plain, Fact)                                                        \
    X(FullPanelOpened, FullPanelOpened, void(), Plain, Fact)                                                        \
    X(FullPanelClosed, FullPanelClosed, void(), Plain, Fact)                                                        \
    X(QueuesFullnessChanged, QueuesFullnessChanged, void(bool isAnyPanelPresent), Custom, Fact)                     \
    /* navigation bars, top bar and backgrounds */                                                                  \
    X(ClickOpenPlayerLowerNavigationPanel, OpenPlayerLowerNavigationPanel, void(), Plain, Request)                  \
    X(ClickClosePlayerLowerNavigationPanel, ClosePlayerLowerNavigationPanel, void(), Plain, Request)                \
    X(ClickOpenOverviewLowerNavigationPanel, OpenOverviewLowerNavigationPanel, void(), Plain, Request)              \
    X(ClickCloseOverviewLowerNavigationPanel, CloseOverviewLowerNavigationPanel, void(), Plain, Request)            \
    X(OpenUpperNavigationPanel, OpenUpperNavigationPanel, void(), Plain, Request)                                   \
    X(CloseUpperNavigationPanel, CloseUpperNavigationPanel, void(), Plain, Request)                                 \
    X(ShowTopMenu, ShowTopMenu, void(TopInfoMenuTheme theme), Custom, Request)                                      \
    X(SetTopPanelInteraction, SetTopPanelInteraction, void(bool isEnabled), Plain, Request)                         \
    X(PlayTopPanelMoneyTween, PlayTopPanelMoneyTween, void(), Plain, Request)                                       \
    X(AnimateMoney, AnimateMoney, void(bool isCash), Required, Request)                                             \
    X(ShowScrollingBackground, ShowScrollingBackground, void(engine::Color color,                                   \
      ScrollingBackgroundType scrollingBackgroundType), Custom, Request)                                             \
    X(CloseScrollingBackground, CloseScrollingBackground, void(), Plain, Request)                                   \
    /* player screens */                                                                                            \
    X(ClickOnUpgradePanel, ClickOnUpgradePanel, void(QueueType tempQueueType), Plain, Request)                      \
    X(ClickCloseUpgradePanel, CloseUpgradePanel, void(), Plain, Request)                                            \
    X(PlayerUpgradeMultiplierChanged, PlayerUpgradeMultiplierChanged,                                               \
      void(PlayerUpgradeMultiplier playerUpgradeMultiplier), Plain, Fact)                                           \
    X(OpenPlayerDetailsPanel, OpenPlayerDetailsPanel, void(Card_Player_SO* player, QueueType queueType,             \
      Slot_SO* slotSo), Plain, Request)                                                                             \
    X(ClosePlayerDetailsPanel, ClosePlayerDetailsPanel, void(), Plain, Request)                                     \
    X(OpenPlayerStarUpPanel, OpenPlayerStarUpPanel, void(Card_Player_SO* player, QueueType queueType), Plain,       \
      Request)                                                                                                      \
    X(ClosePlayerStarUpPanel, ClosePlayerStarUpPanel, void(), Plain, Request)                                       \
    X(PlayerStarUp, PlayerStarUp, void(Card_Player_SO* player), Plain, Fact)                                        \
    X(SwitchPreviousPlayer, SwitchPreviousPlayer, void(Slot_SO* currentSlot), Plain, Request)                       \
    X(SwitchNextPlayer, SwitchNextPlayer, void(Slot_SO* currentSlot), Plain, Request)                               \
    X(ClickOpenCardResourcePanel, OpenCardResourcePanel, void(QueueType type, Card_Base_SO* card), Plain, Request)  \
    X(ClickCloseCardResourcePanel, CloseCardResourcePanel, void(), Plain, Request)                                  \
    /* inventory and compare */                                                                                     \
    X(OpenInventoryPanel, OpenInventoryPanel, void(InventoryOpenState state, QueueType tempQueueType,               \
      Slot_SO* slot), Plain, Request)                                                                               \
    X(CloseInventoryPanel, CloseInventoryPanel, void(), Plain, Request)                                             \
    X(OpenInventoryPlayerPopUpNavigationMenu, OpenInventoryPlayerPopUpNavigationMenu,                               \
      void(Card_Player_SO* player, engine::Vector3 position, engine::GameObject* targetGo), Plain, Request)         \
    X(OpenInventoryPlayerPopUpNavigationMenuWithSlot, OpenInventoryPlayerPopUpNavigationMenuWithSlot,               \
      void(Card_Player_SO* player, Slot_SO* slotSo, engine::Vector3 position, engine::GameObject* targetGo),        \
      Plain, Request)                                                                                               \
    X(CloseInventoryPlayerPopUpNavigationMenu, CloseInventoryPlayerPopUpNavigationMenu, void(), Plain, Request)     \
    X(OpenInventoryBoosterPopUpNavigationMenu, OpenInventoryBoosterPopUpNavigationMenu,                             \
      void(Card_Booster_SO* Booster, engine::Vector3 position, engine::GameObject* targetGo), Plain, Request)       \
    X(CloseInventoryBoosterPopUpNavigationMenu, CloseInventoryBoosterPopUpNavigationMenu, void(), Plain, Request)   \
    X(ChangeInventoryState, ChangeInventoryState, void(InventoryState state), Plain, Request)                       \
    X(GetInventoryState, GetInventoryState, InventoryState(), Required, Query)                                      \
    X(Player1AddedForInventoryCompare, Player1AddedForInventoryCompare, void(Card_Player_SO* player), Plain, Fact)  \
    X(OpenPlayerComparePanel, OpenPlayerComparePanel, void(std::vector<Card_Player_SO*> cardsToCompare,             \
      Slot_SO* slot, QueueType queueType), Plain, Request)                                                          \
    X(ClosePlayerComparePanel, ClosePlayerComparePanel, void(), Plain, Request)                                     \
    /* courts, slots and the overview */                                                                            \
    X(ClickOpenCourtsPanel, OpenCourtsPanel, void(QueueType tempQueueType), Plain, Request)                         \
    X(ClickCloseCourtsPanel, CloseCourtsPanel, void(), Plain, Request)                                              \
    X(ClickOpenCourtUpgradePanel, OpenCourtUpgradePanel, void(QueueType tempQueueType), Plain, Request)             \
    X(ClickCloseCourtUpgradePanel, CloseCourtUpgradePanel, void(), Plain, Request)                                  \
    X(ClickCloseCourtLevelUpPanel, CloseCourtLevelUpPanel, void(), Plain, Request)                                  \
    X(CourtLevelUpPanelClosed, CourtLevelUpPanelClosed, void(), Plain, Fact)                                        \
    X(UpdateCourtUpgradePanel, UpdateCourtUpgradePanel, void(Map_SO* map), Plain, Fact)                             \
    X(ShowRerollPerkPopup, ShowRerollPerkPopup, void(const RerollPerkPopupData& data), Plain, Request)              \
    X(OpenOverviewSlotPopUpUI, OpenOverviewSlotPopUpUI, void(Slot_SO* slotSo, engine::Vector3 worldPosition),       \
      Plain, Request)                                                                                               \
    X(CloseOverviewSlotPopUpUI, CloseOverviewSlotPopUpUI, void(), Plain, Request)                                   \
    X(OpenOverviewUnlockTooltip, OpenOverviewUnlockTooltip, void(Slot_SO* slot, engine::Vector3 worldPosition),     \
      Plain, Request)                                                                                               \
    X(OpenUnlockSlotPopUp, OpenUnlockSlotPopUp, void(Slot_SO* slot), Plain, Request)                                \
    X(UnlockSlotPopUpCanceled, UnlockSlotPopUpCanceled, void(), Plain, Fact)                                        \
    X(ClickOnBuySlot, ClickOnBuySlot, void(Slot_SO* slotSo, QueueType tempQueueType), Plain, Request)               \
    X(OpenAssignToSlotPanel, OpenAssignToSlotPanel, void(), Plain, Request)                                         \
    X(CloseAssignToSlotPanel, CloseAssignToSlotPanel, void(), Plain, Request)                                       \
    X(SetOverviewSlotsUiToPlacingPlayer, SetOverviewSlotsUiToPlacingPlayer, void(Card_Player_SO* player),           \
      Required, Request)                                                                                            \
    X(OpenAssignedToCourtPopup, OpenAssignedToCourtPopup, void(const SlotPlayerContainer& container), Plain,        \
      Request)                                                                                                      \
    X(OpenAssignedToSlotPopup, OpenAssignedToSlotPopup, void(const SlotPlayerContainer& container), Plain,          \
      Request)                                                                                                      \
    /* booster screens */                                                                                           \
    X(ClickOpenBoosterPanel, OpenBoosterPanel, void(QueueType tempQueueType), Plain, Request)                       \
    X(ClickCloseBoosterPanel, CloseBoosterPanel, void(), Plain, Request)                                            \
    X(OpenBoosterDetailsPanel, OpenBoosterDetailsPanel, void(Card_Booster_SO* Booster, QueueType queueType),        \
      Plain, Request)                                                                                               \
    X(CloseBoosterDetailsPanel, CLoseBoosterDetailsPanel, void(), Plain, Request)                                   \
    X(OpenBoosterCooldownSkipPanel, OpenBoosterCooldownSkipPanel, void(Card_Booster_SO* booster), Plain, Request)   \
    X(CloseBoosterCooldownSkipPanel, CloseBoosterCooldownSkipPanel, void(), Plain, Request)                         \
    X(EnableBoosterDetailsButtonClick, EnableBoosterDetailsButtonClick, void(), Plain, Request)                     \
    X(DisableBoosterDetailsButtonClick, DisableBoosterDetailsButtonClick, void(), Plain, Request)                   \
    /* store, packs and offers */                                                                                   \
    X(OpenStorePanel, OpenStorePanel, void(), Plain, Request)                                                       \
    X(StorePanelOpened, StorePanelOpened, void(), Plain, Fact)                                                      \
    X(CloseStorePanel, CloseStorePanel, void(), Plain, Request)                                                     \
    X(OpenStorePanelWithCurrencyTab, OpenStorePanelWithCurrencyTab, void(), Plain, Request)                         \
    X(OpenStorePanelWithCurrencyTabForInsufficientFunds, OpenStorePanelWithCurrencyTabForInsufficientFunds,         \
      void(CurrencyType currencyType), Plain, Request)                                                              \
    X(OpenStoreItemDetailPanel, OpenStoreItemDetailPanel, void(StoreItem* storeItem), Plain, Request)               \
    X(CloseStoreItemDetailPanel, CloseStoreItemDetailPanel, void(), Plain, Request)                                 \
    X(OpenInsufficientFundsPopup, OpenInsufficientFundsPopup, void(CurrencyType currencyType), Plain, Request)      \
    X(CloseInsufficientFundsPopup, CloseInsufficientFundsPopup, void(), Plain, Request)                             \
    X(OpenCardPackOpenPanel, OpenCardPackOpenPanel, void(Pack_SO_Base* pack,                                        \
      bool shouldPackAnimationSpinBeforeOpening), Plain, Request)                                                   \
    X(CloseCardPackOpenPanel, CloseCardPackOpenPanel, void(), Required, Request)                                    \
    X(PlayPackOpeningCardParticleAnimation, PlayPackOpeningCardParticleAnimation,                                   \
      void(PackOpeningParticleType packOpeningParticleType), Required, Request)                                     \
    X(PlayLargeCardCountTween, PlayLargeCardCountTween, void(Card_Base_SO* card, bool isPlayerCard), Plain,         \
      Request)                                                                                                      \
    X(PlayLargeFillBackgroundTween, PlayLargeFillBackgroundTween, void(), Plain, Request)                           \
    X(AnimateCardCountBar, AnimateCardCountBar, void(int left, int right, bool animate, bool animateScaleText),     \
      Plain, Request)                                                                                               \
    X(FadeCardCountBar, FadeCardCountBar, void(bool animate, float alpha), Plain, Request)                          \
    X(InitAvailableCardsUI, InitAvailableCardsUI, void(Card_Player_SO* playerCard), Plain, Request)                 \
    X(ShowOneAdTimeLimitedPopup, ShowOneAdTimeLimitedPopup, void(OneAdTimeLimitedPopupData* data), Plain, Request)  \
    X(ClosedOneAdTimeLimitedPopup, ClosedOneAdTimeLimitedPopup, void(OneAdTimeLimitedPopupData* data), Plain,       \
      Fact)                                                                                                         \
    X(OpenTimeLimitedPlayerOfferPanel, OpenTimeLimitedPlayerOfferPanel, void(), Custom, Request)                    \
    X(OpenPlayerRequirementGoldOfferPanel, OpenPlayerRequirementGoldOfferPanel, void(), Custom, Request)            \
    X(OpenNoAdsOfferPanel, OpenNoAdsOfferPanel, void(), Custom, Request)                                            \
    X(OpenNewCourtOfferPopup, OpenNewCourtOfferPopup, void(), Plain, Request)                                       \
    X(NewCourtOfferAccepted, NewCourtOfferAccepted, void(), Plain, Fact)                                            \
    X(NewCourtOfferDeclined, NewCourtOfferDeclined, void(), Plain, Fact)                                            \
    /* missions, level and milestones */                                                                            \
    X(ClickOpenMissionPanel, OpenMissionPanel, void(QueueType type), Plain, Request)                                \
    X(ClickCloseMissionPanel, CloseMissionPanel, void(), Plain, Request)                                            \
    X(ShowMissionCompleteInfoUI, ShowMissionCompleteInfoUI, void(Quest* quest, int step), Plain, Request)           \
    X(OpenMissionCompletePopup, OpenMissionCompletePopup, void(Quest* quest), Plain, Request)                       \
    X(OpenMileStonesPanel, OpenMileStonesPanel, void(QueueType type), Plain, Request)                               \
    X(CloseMileStonesPanel, CloseMileStonesPanel, void(), Plain, Request)                                           \
    X(OpenMilestonePanel, OpenMilestonePanel, void(Fame_SO* fame), Plain, Request)                                  \
    X(CloseMilestonePanel, CloseMilestonePanel, void(), Plain, Fact)                                                \
    X(OpenSmallLevelUpPopUp, OpenSmallLevelUpPopUp, void(Fame_SO* fame), Plain, Request)                            \
    X(CloseSmallLevelUpPopUp, CloseSmallLevelUpPopUp, void(), Plain, Fact)                                          \
    X(OpenDoubleXpRewardedPanel, OpenDoubleXpRewardedPanel, void(), Plain, Request)                                 \
    /* badges */                                                                                                    \
    X(ShowAttentionNotification, ShowAttentionNotification, void(AttentionNotificationType notificationType,        \
      int amount, bool isOverwrite), Plain, Request)                                                                \
    X(HideAttentionNotification, HideAttentionNotification, void(AttentionNotificationType notificationType,        \
      int amount, bool isOverwrite), Plain, Request)                                                                \
    X(ShowUpgradeNotification, ShowUpgradeNotification, void(UpgradeNotificationType notificationType,              \
      int amount), Plain, Request)                                                                                  \
    X(HideUpgradeNotification, HideUpgradeNotification, void(UpgradeNotificationType notificationType,              \
      int amount), Plain, Request)                                                                                  \
    X(HideAllUpgradeNotifications, HideAllUpgradeNotifications, void(), Plain, Request)                             \
    /* dunk and freestyle */                                                                                        \
    X(ClickOnDunkButton, ClickOnDunkButton, void(), Plain, Fact)                                                    \
    X(FreeStyleButtonClick, FreeStyleButtonClick, void(), Plain, Fact)                                              \
    X(IsDunkButtonReadyToClick, IsDunkButtonReadyToClick, bool(), Plain, Query)                                     \
    X(IsFreeStyleButtonReadyToClick, IsFreeStyleButtonReadyToClick, bool(), Plain, Query)                           \
    X(StartDunk, StartDunk, void(), Plain, Fact)                                                                    \
    X(StartFreeStyle, StartFreeStyle, void(), Plain, Fact)                                                          \
    X(PlayAgainDunk, PlayAgainDunk, void(), Plain, Request)                                                         \
    X(ShowDunkSlider, ShowDunkSlider, void(), Plain, Request)                                                       \
    X(HideDunkSlider, HideDunkSlider, void(), Plain, Request)                                                       \
    X(ShowFreeStyleSlider, ShowFreeStyleSlider, void(), Plain, Request)                                             \
    X(HideFreeStyleSlider, HideFreeStyleSlider, void(), Plain, Request)                                             \
    X(ShowDunkTransitionPanel, ShowDunkTransitionPanel, void(), Plain, Request)                                     \
    X(ShowFreeStyleTransitionPanel, ShowFreeStyleTransitionPanel, void(), Plain, Request)                           \
    X(DunkTransitionPanelAnimationFinished, DunkTransitionPanelAnimationFinished, void(), Plain, Fact)              \
    X(FreeStyleTransitionPanelAnimationFinished, FreeStyleTransitionPanelAnimationFinished, void(), Plain, Fact)    \
    X(HideUIForDunk, HideUIForDunk, void(), Plain, Request)                                                         \
    X(ShowUIAfterDunk, ShowUIAfterDunk, void(), Plain, Request)                                                     \
    /* settings, system pop-ups, loading and ads */                                                                 \
    X(ClickOpenSettingsPanel, OpenSettingsPanel, void(QueueType type), Plain, Request)                              \
    X(ClickCloseSettingsPanel, CloseSettingsPanel, void(), Plain, Request)                                          \
    X(OpenChangeLanguagePopup, OpenChangeLanguagePopup, void(std::string language), Plain, Request)                 \
    X(CloseChangeLanguagePopup, CloseChangeLanguagePopup, void(), Plain, Request)                                   \
    X(OpenQuitPopup, OpenQuitPopup, void(), Plain, Request)                                                         \
    X(CloseQuitPopup, CloseQuitPopup, void(), Plain, Request)                                                       \
    X(ShowRateUsPopup, ShowRateUsPopup, void(), Plain, Request)                                                     \
    X(OpenConsentPanel, OpenConsentPanel, void(), Plain, Request)                                                   \
    X(OpenWithdrawConsentPanel, OpenWithdrawConsentPanel, void(), Plain, Request)                                   \
    X(OpenInputSelectionPanel, OpenInputSelectionPanel, void(), Plain, Request)                                     \
    X(InputSelectionPanelClosed, InputSelectionPanelClosed, void(), Plain, Fact)                                    \
    X(OpenLoadingPanel, OpenLoadingPanel, void(), Plain, Request)                                                   \
    X(LoadingPanelClosed, LoadingPanelClosed, void(), Plain, Fact)                                                  \
    X(DoneWithOfflineEarnings, DoneWithOfflineEarnings, void(), Plain, Fact)                                        \
    X(OpenAdLoadingPanel, OpenAdLoadingPanel, void(std::function<void()> methodToExecuteAfterPanelIsOpened),        \
      Plain, Request)                                                                                               \
    X(CloseAdLoadingPanel, CloseAdLoadingPanel, void(), Plain, Request)

class UIEventManager {
public:
    QV_UI_EVENTS(QV_HUB_EVENT)

    // Logs the change (in debug mode) before telling the listeners, also with none.
    static void QueuesFullnessChanged(bool isAnyPanelPresent);

    // Full-screen panels ask for the theme that suits them; a card screen passes its rarity and
    // gets dark text on the legendary artwork, light text on every other.
    static void ShowTopMenu(TopInfoMenuTheme theme);
    static void ShowTopMenu(Rarity rarity);
    static void ShowScrollingBackground(engine::Color color, ScrollingBackgroundType scrollingBackgroundType);
    // Looks up the rarity's background colour, only when somebody listens.
    static void ShowScrollingBackground(Rarity rarity, ScrollingBackgroundType scrollingBackgroundType);

    // Offers pop up only in the court view; raised in the overview they reach nobody.
    static void OpenTimeLimitedPlayerOfferPanel();
    static void OpenPlayerRequirementGoldOfferPanel();
    static void OpenNoAdsOfferPanel();

    static constexpr std::array kVocabulary = {QV_UI_EVENTS(QV_HUB_EVENT_INFO)};
};
