#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class Card_Player_SO;
class PlayerDetailPanelInInventoryController;
class ReferenceManager;
class Slot_SO;

// One player card up close: the card with its model, its stats and income, the cards it still
// needs, and the ways on: where to get more, compare with another player, seat it, or upgrade it
// in the small upgrade view. It saves the player cards whichever way it closes.
class PlayerDetailsPanel : public Queue_Object_Panel_Base {
public:
    engine::Handle<PlayerDetailPanelInInventoryController> playerDetailPanelController;
    engine::Handle<engine::GameObject> smallUpgradePanel, statsPanel;
    engine::Handle<engine::Button> whereToGetThisCardButton, whereToGetThisCardButtonLocked, compareButton, assignButton,
        upgradeButton, closeButton;

    void Init(ReferenceManager& referenceManager);
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void OpenPanel() override;
    void ClosePanel() override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnAndroidBackButtonClicked() override;
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void Tick(float deltaTime);

    void OnClickWhereToGetThisCard();
    void OnClickCompare();
    void OnClickAssign();
    void OnClickUpgrade();

    Card_Player_SO* player() const { return player_; }
    Slot_SO* slot() const { return slot_; }

private:
    void OpenRequested(Card_Player_SO* player, QueueType queueType, Slot_SO* slot);
    void CloseRequested();
    void ShowSmallUpgrade(bool shown);

    ReferenceManager* referenceManager_ = nullptr;
    Card_Player_SO* player_ = nullptr;
    Slot_SO* slot_ = nullptr;
    engine::Subscriptions subscriptions_;
};
