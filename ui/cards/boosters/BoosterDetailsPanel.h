#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class BoosterDetailPanelInInventoryController;
class Card_Booster_SO;
class ReferenceManager;

// The full screen of one booster card, opened from the boosters list and the inventory's booster
// menu: its card and texts, and the detail body that uses it, skips its cooldown or tells where to
// find more, kept current while the screen is open.
class BoosterDetailsPanel : public Queue_Object_Panel_Base {
public:
    engine::Handle<BoosterDetailPanelInInventoryController> boosterDetailPanelController;
    engine::Handle<engine::Button> closeButton;

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override { subscriptions_.Clear(); }
    void ShowPanel() override;
    void HidePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanelEvent(); }
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void Tick(float deltaTime);
    void ClosePanelEvent();

    Card_Booster_SO* booster() const { return booster_; }

private:
    void OpenPanelEvent(Card_Booster_SO* booster, QueueType queueType);

    ReferenceManager* referenceManager_ = nullptr;
    Card_Booster_SO* booster_ = nullptr;
    engine::Subscriptions subscriptions_;
};
