#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class AttentionNotification;
class AvailableCardsUI;
class PerksPanelController;
class Card_Player_SO;
class PlayerCardStarUI;
class PlayerEarningsEffectController;
class PlayerEarningsTextSetter;
class PlayerLevelSetter;
class PlayerUpgradeStatsController;
class ReferenceManager;
class Slot_SO;

// The full screen on which cash buys the stats of the player in the active slot: header (name,
// rarity, stars, level, income), the four stat rows, the X1 / X10 / MAX multiplier, the stats and
// perks tabs, the star-up state and the buttons around them. It follows the active slot also while
// hidden, and saves the player cards whichever way it closes.
class PlayerUpgradePanel : public Queue_Object_Panel_Base {
public:
    engine::Handle<engine::RawImage> playerModelView; // the player dancing in the 3D view
    engine::Handle<engine::Text> playerName, rarityLocalize, starUpRequiredCardLocalize;
    engine::Handle<engine::GameObject> plusIcon;
    engine::Handle<AvailableCardsUI> availableCardsUI;
    engine::Handle<PlayerCardStarUI> playerCardStarUI;
    engine::Handle<PlayerUpgradeStatsController> playerUpgradeStatsController;
    engine::Handle<PlayerEarningsTextSetter> playerEarningsTextSetter;
    engine::Handle<PlayerLevelSetter> playerLevelSetter;
    engine::Handle<PlayerEarningsEffectController> playerEarningsEffectController;
    engine::Handle<PerksPanelController> perksPanelController;
    engine::Handle<AttentionNotification> perksBadge; // on the perks tab
    engine::Handle<engine::Button> comparePlayerButton, swapPlayerButton, switchPreviousPlayerButton,
        switchNextPlayerButton, whereToGetThisCardButton, starUpReadyButton, closeButton;
    engine::Handle<engine::Toggle> statsToggle, perksToggle;
    engine::Handle<engine::Text> statsToggleText, perksToggleText;
    engine::Handle<engine::GameObject> statsPanel, perksPanel, upgradeMultipliers;
    engine::Handle<engine::Toggle> upgradeMultiplier_1x_Toggle, upgradeMultiplier_10x_Toggle, upgradeMultiplier_Max_Toggle;

    void Init(ReferenceManager& referenceManager);
    void OnEnable() override;
    void OnDisable() override;
    void ShowPanel() override;
    void HidePanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanelEvent(); }
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void Tick(float deltaTime);

    // The close button, the close request and the back key.
    void ClosePanelEvent();
    void OnClickSwitchPreviousPlayer();
    void OnClickSwitchNextPlayer();
    void OnClickWhereToGetThisCard();
    void OnClickStarUpButton();
    void OnClickComparePlayer();
    void OnClickSwapPlayer();

    Card_Player_SO* player() const { return player_; }
    Slot_SO* slot() const { return slot_; }
    PlayerUpgradeMultiplier playerUpgradeMultiplier() const { return playerUpgradeMultiplier_; }

private:
    void SetOnClick();
    void SetValues();
    void SetStarUpState();
    void ShowModel();
    void MultiplierChanged(PlayerUpgradeMultiplier multiplier);
    void TabChanged(engine::Toggle& toggle, engine::Text* label, engine::GameObject* page);
    void MarkPerksSeen(bool logClick);
    void ActiveSlotSwitched(Slot_SO* slot);
    void AssignmentCompleted();

    ReferenceManager* referenceManager_ = nullptr;
    Card_Player_SO* player_ = nullptr;
    Slot_SO* slot_ = nullptr;
    PlayerUpgradeMultiplier playerUpgradeMultiplier_ = PlayerUpgradeMultiplier::X1;
    bool listenersAdded_ = false;
    engine::Subscriptions subscriptions_;
};
