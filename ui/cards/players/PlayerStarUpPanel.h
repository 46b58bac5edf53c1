#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

class AvailableCardsUI;
class Card_Player_SO;
class PlayerCardStarUI;
class RarityUIWithBG;
class PlayerStarUpCardParticleController;
class ReferenceManager;

// One face of the star-up screen: its header and two texts, the player's card (name, rarity,
// stars, the figure's view and the owned cards against the next star's), and the income
// multiplier: before the star-up the current one, an arrow and the next, after it the new one.
struct PlayerStarUpView {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> header, detailedDescription, detailedInfo; // terms set by the builder
    engine::Handle<engine::Text> name, multiplier, nextMultiplier;           // nextMultiplier: before only
    engine::Handle<engine::GameObject> arrow;                                // before only
    engine::Handle<PlayerCardStarUI> stars;
    engine::Handle<RarityUIWithBG> rarity;
    engine::Handle<AvailableCardsUI> availableCards;
    engine::Handle<engine::RawImage> modelView;
    engine::Handle<engine::GameObject> actionButton; // star up before, continue after

    // Before: the star level now and the one a press gives; after: the new one, the new star
    // left for the falling star to light.
    void Show(const Card_Player_SO& player, bool afterStarUp);
    void Hide();
};

// Raises a player card by one star: the card before, one press, and two seconds later the card
// after. The star, the recomputed stats and the maximum levels change at the press and are saved
// at once; owned cards are not spent.
class PlayerStarUpPanel : public Queue_Object_Panel_Base {
public:
    enum class StarUpState { Before = 0, After = 1 };
    static constexpr float FadeSeconds = 2;
    // After the fade: the falling star, then the multiplier's sparks.
    static constexpr float SparksAfterStarSeconds = 0.73f;

    PlayerStarUpView playerStarUpVisualSetterBefore, playerStarUpVisualSetterAfter;
    engine::Handle<engine::Button> starUpButton, continueButton, closeButton;
    engine::Handle<PlayerStarUpCardParticleController> playerStarUpCardParticleController;

    void Init(ReferenceManager& referenceManager);
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void OpenPanel() override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnAndroidBackButtonClicked() override { UIEventManager_ClosePlayerStarUpPanel(); }
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }

    void OnStarUpButtonClicked();
    void OnCloseButtonClicked() { UIEventManager_ClosePlayerStarUpPanel(); }
    void ClosePanelEvent();

    StarUpState starUpState() const { return starUpState_; }
    Card_Player_SO* player() const { return player_; }

private:
    static void UIEventManager_ClosePlayerStarUpPanel();
    void OpenPanelEvent(Card_Player_SO* player, QueueType queueType);
    engine::Routine FadeToAfter();

    ReferenceManager* referenceManager_ = nullptr;
    Card_Player_SO* player_ = nullptr;
    StarUpState starUpState_ = StarUpState::Before;
    engine::Subscriptions subscriptions_;
};
