/*
 * Shows two player cards next to each other and lets either be seated. An open request stores the
 * pair, queues the panel if needed and fills both sides and the compare lines. The close button,
 * the back button and a seat request's callback do not close the panel themselves: they raise the
 * shared close event, and the subscription made in OnEnable answers it.
 */
#include "ui/cards/players/PlayerComparePanel.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "ui/cards/players/CompareStatLine.h"
#include "ui/cards/players/PlayerSeatRequest.h"
#include "ui/cards/players/PlayerStatsPanelController.h"
#include "ui/cards/widgets/CardWithImageController.h"
#include "ui/cards/widgets/RarityLabels.h"

void PlayerComparePanel::Init() {
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([] { UIEventManager_ClosePlayerComparePanel(); });
    }
}

void PlayerComparePanel::UIEventManager_ClosePlayerComparePanel() { UIEventManager::ClosePlayerComparePanel(); }

void PlayerComparePanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    // Cleared first, so that enabling twice does not leave two subscriptions answering one event.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenPlayerComparePanel, this, &PlayerComparePanel::OpenRequested);
    subscriptions_.Add(UIEventManager::OnClosePlayerComparePanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void PlayerComparePanel::OpenRequested(std::vector<Card_Player_SO*> cardsToCompare, Slot_SO* slot, QueueType queueType) {
    // A refused request returns before anything is stored, so a pair already on screen stays as it
    // is.
    if (cardsToCompare.size() != 2 || !cardsToCompare[0] || !cardsToCompare[1]) {
        VDebug::LogWarning("PlayerComparePanel: a comparison needs two players, not opened");
        return;
    }
    players_ = {cardsToCompare[0], cardsToCompare[1]};
    for (Card_Player_SO* player : players_) StatsPanelController::ComputeStatValues(*player);
    slot_ = slot;
    // A panel already in the queue gets no second entry; the lines below refill it in place.
    if (!isOnQueue) AddPanelToQueue(queueType);
    if (PlayerRarityTextUI* rarity = leftPlayerRarityTextUI.Get()) rarity->Init(players_[0]->GetRarity());
    if (PlayerRarityTextUI* rarity = rightPlayerRarityTextUI.Get()) rarity->Init(players_[1]->GetRarity());
    SetSide(leftPlayer, *players_[0]);
    SetSide(rightPlayer, *players_[1]);
    for (const auto& line : statLines)
        if (line) line->Init(*players_[0], *players_[1]);
}

void PlayerComparePanel::SetSide(PlayerInformationDisplayUI& side, Card_Player_SO& player) {
    side.player = &player;
    side.slot = slot_;
    side.slotIndex = slot_ ? slot_->Index() : -1;
    if (CardWithImageController* card = side.playerVisualController.Get()) card->SetVisual(player);
    if (engine::Button* assign = side.assign.Get()) {
        assign->gameObject().SetActive(true);
        // The sides are reused at each opening, so the old listener has to go or one press would
        // send several requests. The new one refers to the panel's own side and reads its player
        // and slot at the press.
        assign->onClick.RemoveAllListeners();
        assign->onClick.AddListener([this, &side] { Assign(side); });
    }
}

void PlayerComparePanel::ShowPanel() {
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    UIEventManager::ShowScrollingBackground(bgColor, ScrollingBackgroundType::Player);
    Queue_Object_Panel_Base::ShowPanel();
}

void PlayerComparePanel::ClosePanel() {
    // Undoes ShowPanel: the top bar is asked for the theme from before DontShow.
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
    UIEventManager::CloseScrollingBackground();
    Queue_Object_Panel_Base::ClosePanel();
}

void PlayerComparePanel::Assign(const PlayerInformationDisplayUI& side) {
    if (side.player) PlayerSeatRequest::Request(side.slot, *side.player, [] { UIEventManager::ClosePlayerComparePanel(); });
}
