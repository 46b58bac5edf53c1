/*
 * Opens, fills and closes the full screen of one booster. The open event stores the card and
 * queues the screen, ShowPanel passes the stored card to the detail body, and Tick then drives
 * that body. Init has to come first, since it makes the subscriptions and supplies the manager
 * without which the body is not filled.
 */
#include "ui/cards/boosters/BoosterDetailsPanel.h"

#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"

void BoosterDetailsPanel::Init(ReferenceManager& referenceManager) {
    // The first manager given is kept. A later Init only renews the subscriptions and the close
    // listener, without doubling them.
    if (!referenceManager_) referenceManager_ = &referenceManager;
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenBoosterDetailsPanel, this, &BoosterDetailsPanel::OpenPanelEvent);
    subscriptions_.Add(UIEventManager::OnCloseBoosterDetailsPanel, this, [this] { ClosePanelEvent(); });
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { UIEventManager::CLoseBoosterDetailsPanel(); });
    }
}

void BoosterDetailsPanel::OpenPanelEvent(Card_Booster_SO* card, QueueType queueType) {
    if (!card || IsOpen) return;
    booster_ = card;
    // A request while queued only changes the card shown: a second entry would open the screen
    // again after it was closed.
    if (!IsOnQueue()) AddPanelToQueue(queueType);
}

void BoosterDetailsPanel::ShowPanel() {
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    if (booster_) {
        if (BoosterDetailPanelInInventoryController* body = boosterDetailPanelController.Get(); body && referenceManager_)
            body->Init(*referenceManager_, *booster_);
        EventManager::EnableBoosterRenderTexture(booster_->RenderTextureTemplate(), RenderTextureCameraState::HalfBody);
    }
    Queue_Object_Panel_Base::ShowPanel();
}

void BoosterDetailsPanel::HidePanel() {
    if (BoosterDetailPanelInInventoryController* body = boosterDetailPanelController.Get()) body->Disable();
    UIEventManager::CloseScrollingBackground();
    Queue_Object_Panel_Base::HidePanel();
}

// Brings back the top menu theme that ShowPanel replaced with DontShow. The IsOpen test keeps a
// stray close event from changing the menu while another screen is up.
void BoosterDetailsPanel::ClosePanelEvent() {
    if (!IsOpen) return;
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
    ClosePanel();
}

void BoosterDetailsPanel::Tick(float deltaTime) {
    // The body stops by itself once the screen hid it.
    if (BoosterDetailPanelInInventoryController* body = boosterDetailPanelController.Get()) body->Tick(deltaTime);
}
