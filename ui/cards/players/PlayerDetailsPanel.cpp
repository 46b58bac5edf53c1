/*
 * Runs the life of the player details screen. An open request stores the player and slot and puts
 * the panel in the queue; ShowPanel then fills the body from those fields, HidePanel releases it,
 * and ClosePanel saves. The close button, the back key and the seat callback raise the close
 * event, which comes back through CloseRequested. Init has to run before the first show, since it
 * supplies the reference manager without which the body is not filled.
 */
#include "ui/cards/players/PlayerDetailsPanel.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "ui/cards/players/PlayerDetailPanelInInventoryController.h"
#include "ui/cards/players/PlayerStatsPanelController.h"
#include "ui/cards/players/PlayerSeatRequest.h"

namespace {

// Replaces whatever the button had, so calling Init again leaves one action per press; an empty
// handle is skipped.
void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
        target->onClick.AddListener(std::move(action));
    }
}

} // namespace

void PlayerDetailsPanel::Init(ReferenceManager& referenceManager) {
    // The first manager is kept; a later call with another one still rewires the buttons but does
    // not replace it.
    if (!referenceManager_) referenceManager_ = &referenceManager;
    if (PlayerDetailPanelInInventoryController* body = playerDetailPanelController.Get()) body->InitAwake(*referenceManager_);
    Bind(whereToGetThisCardButton, [this] { OnClickWhereToGetThisCard(); });
    Bind(whereToGetThisCardButtonLocked, [this] { OnClickWhereToGetThisCard(); });
    Bind(compareButton, [this] { OnClickCompare(); });
    Bind(assignButton, [this] { OnClickAssign(); });
    Bind(upgradeButton, [this] { OnClickUpgrade(); });
    Bind(closeButton, [] { UIEventManager::ClosePlayerDetailsPanel(); });
}

void PlayerDetailsPanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenPlayerDetailsPanel, this, &PlayerDetailsPanel::OpenRequested);
    subscriptions_.Add(UIEventManager::OnClosePlayerDetailsPanel, this, &PlayerDetailsPanel::CloseRequested);
}

void PlayerDetailsPanel::OpenRequested(Card_Player_SO* player, QueueType queueType, Slot_SO* slot) {
    if (!player) {
        VDebug::LogWarning("PlayerDetailsPanel: asked to open without a player, not opened");
        return;
    }
    player_ = player;
    slot_ = slot;
    // Already queued: show the newly asked player rather than queueing a second entry that would
    // come back after the close.
    if (isOnQueue) {
        // Hiding and showing again releases the body and runs its Init for the new player. If the
        // panel is queued but not visible, storing player_ and slot_ is enough, because ShowPanel
        // reads them when its turn comes. The queue type of the new request is not used in either
        // case.
        if (IsShown) {
            HidePanel();
            ShowPanel();
        }
        return;
    }
    AddPanelToQueue(queueType);
}

void PlayerDetailsPanel::CloseRequested() {
    // The close event is static and can reach this panel while it is closed, so it has to check.
    if (IsOpen) ClosePanel();
}

void PlayerDetailsPanel::OnAndroidBackButtonClicked() { UIEventManager::ClosePlayerDetailsPanel(); }

void PlayerDetailsPanel::OpenPanel() {
    ShowSmallUpgrade(false);
    Queue_Object_Panel_Base::OpenPanel();
}

void PlayerDetailsPanel::ShowPanel() {
    if (player_ && referenceManager_) {
        if (PlayerDetailPanelInInventoryController* body = playerDetailPanelController.Get())
            body->Init(*referenceManager_, *player_, false);
        // Pairs with DisablePlayerRenderTexture, which the body raises in InitOnDisable.
        EventManager::EnablePlayerRenderTexture(player_->RenderTextureTemplate(), RenderTextureCameraState::HalfBody,
                                                PlayerRenderTextureAnimationType::Normal, true);
    }
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    Queue_Object_Panel_Base::ShowPanel();
}

void PlayerDetailsPanel::HidePanel() {
    VDebug::Log("PlayerDetailsPanel - HidePanel");
    if (PlayerDetailPanelInInventoryController* body = playerDetailPanelController.Get()) body->InitOnDisable();
    // The background was opened by the body's Init and the top bar hidden by ShowPanel; both are
    // put back here.
    UIEventManager::CloseScrollingBackground();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    Queue_Object_Panel_Base::HidePanel();
}

// Every way out lands here: the small upgrade view may have bought stat levels, which are saved
// with the cash spent on them.
void PlayerDetailsPanel::ClosePanel() {
    Queue_Object_Panel_Base::ClosePanel();
    SaveManager::SavePlayerData(true);
}

void PlayerDetailsPanel::Tick(float deltaTime) {
    if (!IsShown) return;
    if (PlayerDetailPanelInInventoryController* body = playerDetailPanelController.Get()) body->Tick(deltaTime);
}

void PlayerDetailsPanel::ShowSmallUpgrade(bool shown) {
    if (engine::GameObject* small = smallUpgradePanel.Get()) small->SetActive(shown);
    if (engine::GameObject* stats = statsPanel.Get()) stats->SetActive(!shown);
    // Back from the small upgrade view, the stat rows show the levels bought there.
    if (PlayerDetailPanelInInventoryController* body = playerDetailPanelController.Get(); !shown && body && player_)
        if (StatsPanelController* rows = body->statsPanelController.Get()) rows->SetStatDetails(*player_);
}

void PlayerDetailsPanel::OnClickUpgrade() {
    const engine::GameObject* small = smallUpgradePanel.Get();
    ShowSmallUpgrade(!(small && small->activeSelf()));
}

void PlayerDetailsPanel::OnClickWhereToGetThisCard() {
    if (player_) UIEventManager::OpenCardResourcePanel(QueueType::Popup, player_);
}

void PlayerDetailsPanel::OnClickCompare() {
    // Held in a local, so the events below cannot swap the card halfway. The inventory is put into
    // its compare state before the first player is announced, and this panel asks to close last.
    Card_Player_SO* shown = player_;
    if (!shown) return;
    if (GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsInventoryPanelVisible().Value())
        UIEventManager::ChangeInventoryState(InventoryState::Compare);
    else
        UIEventManager::OpenInventoryPanel(InventoryOpenState::Compare, QueueType::Original, nullptr);
    UIEventManager::Player1AddedForInventoryCompare(shown);
    UIEventManager::ClosePlayerDetailsPanel();
}

void PlayerDetailsPanel::OnClickAssign() {
    // The close is left to the callback, so the press by itself keeps the screen open.
    if (player_) PlayerSeatRequest::Request(slot_, *player_, [] { UIEventManager::ClosePlayerDetailsPanel(); });
}
