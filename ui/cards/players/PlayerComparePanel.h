#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

#include <array>
#include <vector>

class Card_Player_SO;
class CardWithImageController;
class CompareStatLine;
class PlayerRarityTextUI;
class ReferenceManager;
class Slot_SO;

// Two players side by side: each card with its seat button, and per stat and for the income each
// side's value with the verdict of which is better.
class PlayerComparePanel : public Queue_Object_Panel_Base {
public:
    // One side of the screen.
    struct PlayerInformationDisplayUI {
        engine::Handle<CardWithImageController> playerVisualController;
        engine::Handle<engine::Button> assign;
        Card_Player_SO* player = nullptr;
        Slot_SO* slot = nullptr;
        int slotIndex = -1;
    };

    PlayerInformationDisplayUI leftPlayer, rightPlayer;
    engine::Handle<PlayerRarityTextUI> leftPlayerRarityTextUI, rightPlayerRarityTextUI;
    std::vector<engine::Handle<CompareStatLine>> statLines; // the income line included
    engine::Handle<engine::Button> closeButton;
    engine::Color bgColor{0.1f, 0.14f, 0.24f, 1}; // of the scrolling background

    void Init();
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void ClosePanel() override;
    void ShowPanel() override;
    void OnAndroidBackButtonClicked() override { UIEventManager_ClosePlayerComparePanel(); }
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }

    const std::array<Card_Player_SO*, 2>& players() const { return players_; }
    Slot_SO* slot() const { return slot_; }

private:
    static void UIEventManager_ClosePlayerComparePanel();
    void OpenRequested(std::vector<Card_Player_SO*> cardsToCompare, Slot_SO* slot, QueueType queueType);
    void SetSide(PlayerInformationDisplayUI& side, Card_Player_SO& player);
    void Assign(const PlayerInformationDisplayUI& side);

    std::array<Card_Player_SO*, 2> players_{};
    Slot_SO* slot_ = nullptr;
    engine::Subscriptions subscriptions_;
};
