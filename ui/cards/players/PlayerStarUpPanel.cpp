/*
 * Runs one star-up from opening to closing, with starUpState_ deciding which of the two views is
 * on screen. An open event stores the player and queues the panel; OpenPanel resets the state to
 * Before, and ShowPanel draws the view that fits the state. The button press raises the star,
 * saves at once and starts FadeToAfter, which swaps the views and sets off the particle effects.
 * Hiding leaves the player and the state alone, so showing the panel again resumes at the right
 * view.
 */
#include "ui/cards/players/PlayerStarUpPanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "economy/players/PlayersManager.h"
#include "ui/cards/players/PlayerStarUpCardParticleController.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/RarityLabels.h"

#include <algorithm>
#include <string>

void PlayerStarUpView::Show(const Card_Player_SO& player, bool afterStarUp) {
    if (root) root->SetActive(true);
    // The level is read as it stands now, so the same code serves both views: a player at star 2
    // shows "x2" and "x3" before the press, "x3" and "x4" after it.
    const int star = player.StarLevel().Value();
    if (engine::Text* text = name.Get()) text->SetText(player.PlayerName());
    if (engine::Text* text = multiplier.Get()) text->SetText("x" + std::to_string(star));
    if (engine::Text* text = nextMultiplier.Get()) text->SetText("x" + std::to_string(star + 1));
    if (RarityUIWithBG* badge = rarity.Get()) badge->Init(player.GetRarity());
    if (AvailableCardsUI* cards = availableCards.Get()) cards->Init(player);
    if (PlayerCardStarUI* row = stars.Get()) {
        row->Init(player);
        // Holds the newest star back until the falling star lands and lights it.
        if (afterStarUp) row->SetStars(1, false);
    }
}

void PlayerStarUpView::Hide() {
    if (root) root->SetActive(false);
}

void PlayerStarUpPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    if (engine::Button* button = starUpButton.Get()) {
        // Cleared first so that a second Init does not make one click fire twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnStarUpButtonClicked(); });
    }
    if (engine::Button* button = continueButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnCloseButtonClicked(); });
    }
    if (engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnCloseButtonClicked(); });
    }
}

void PlayerStarUpPanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenPlayerStarUpPanel, this, &PlayerStarUpPanel::OpenPanelEvent);
    subscriptions_.Add(UIEventManager::OnClosePlayerStarUpPanel, this, [this] { ClosePanelEvent(); });
}

void PlayerStarUpPanel::UIEventManager_ClosePlayerStarUpPanel() { UIEventManager::ClosePlayerStarUpPanel(); }

void PlayerStarUpPanel::OpenPanelEvent(Card_Player_SO* player, QueueType queueType) {
    if (!player) return;
    // Also keeps player_ from being replaced while its panel is open or still waiting in the
    // queue.
    if (IsOpen || IsOnQueue()) return; // one star-up at a time
    player_ = player;
    if (PlayerStarUpCardParticleController* show = playerStarUpCardParticleController.Get()) show->Init(*player);
    AddPanelToQueue(queueType);
}

void PlayerStarUpPanel::OpenPanel() {
    // Reset on opening and not on showing, because ShowPanel relies on the state to tell a return
    // after the press from a first view.
    starUpState_ = StarUpState::Before;
    playerStarUpVisualSetterAfter.Hide();
    if (engine::Button* button = starUpButton.Get()) button->gameObject().SetActive(true);
    Queue_Object_Panel_Base::OpenPanel();
}

void PlayerStarUpPanel::ShowPanel() {
    VDebug::Log("PlayerStarUpPanel - ShowPanel");
    if (player_) {
        if (starUpState_ == StarUpState::After) {
            playerStarUpVisualSetterAfter.Show(*player_, true);
            // Shown again after the show: the star has already fallen.
            if (PlayerCardStarUI* row = playerStarUpVisualSetterAfter.stars.Get()) row->SetStars(0, false);
        } else {
            playerStarUpVisualSetterBefore.Show(*player_, false);
            UIEventManager::InitAvailableCardsUI(player_);
        }
        EventManager::EnablePlayerRenderTexture(player_->RenderTextureTemplate(), RenderTextureCameraState::HalfBody,
                                                PlayerRenderTextureAnimationType::Normal, true);
        UIEventManager::ShowScrollingBackground(player_->GetRarity(), ScrollingBackgroundType::Player);
    }
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    Queue_Object_Panel_Base::ShowPanel();
}

void PlayerStarUpPanel::OnStarUpButtonClicked() {
    // The state changes at the first press, so one opening gives at most one star.
    if (starUpState_ == StarUpState::After || !player_) return;
    Card_Player_SO& card = *player_;
    if (PlayerStarUpCardParticleController* show = playerStarUpCardParticleController.Get()) show->Spawn();
    starUpState_ = StarUpState::After;
    const int rows = static_cast<int>(GameContstansHolder_SO::Instance().CardsNeededForNextStar().size());
    // The last valid star is one less than the number of rows: with 6 rows a card at star 5 stays
    // at 5.
    card.StarLevel().SetValue(std::clamp(card.StarLevel().Value() + 1, 0, rows - 1));
    // Done before PlayerStarUp goes out below, because the income line reads the player's stats as
    // soon as that event arrives.
    if (referenceManager_) referenceManager_->PlayersManager().CalculateAllStats(&card);
    card.SetMaxStatLevels();
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Card_Flash, FxSoundGroup::Card_Opening, false);
    if (engine::Button* button = starUpButton.Get()) button->gameObject().SetActive(false);
    StartRoutine(FadeToAfter());
    UIEventManager::PlayerStarUp(&card);
    for (const int star : GameContstansHolder_SO::Instance().PlayerPerkUnlockStars()) {
        // Reaching a star that unlocks a perk marks the notice as unseen again. With unlock stars
        // 1, 3 and 5, reaching 3 does so and reaching 4 does not; star 1 is left out by the first
        // test.
        if (star > 1 && star == card.StarLevel().Value()) {
            card.IsPerkNotificationSeen = false;
            break;
        }
    }
    // Saved once, at the press and with all it changed, not when the fade ends: a game stopped in
    // between keeps the star and the perk notice.
    SaveManager::SavePlayerData(true);
}

// Runs on when the panel is hidden or closed: the after view is the press's own.
engine::Routine PlayerStarUpPanel::FadeToAfter() {
    co_await engine::Seconds{FadeSeconds};
    // The panel may have been hidden or closed during the wait, so the player and IsShown are
    // tested afresh after each pause.
    if (!player_) co_return;
    playerStarUpVisualSetterBefore.Hide();
    // While hidden, the after view is left alone; ShowPanel brings it up later from starUpState_,
    // with the new star already lit.
    if (IsShown) playerStarUpVisualSetterAfter.Show(*player_, true);
    // Runs even when the panel is hidden. A player with enough for yet another star keeps the
    // inventory notice.
    if (!player_->IsStarUpReady()) UIEventManager::HideAttentionNotification(AttentionNotificationType::InventoryButton, 1, false);
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Stinger_Big, FxSoundGroup::Stingers, false);
    PlayerStarUpCardParticleController* show = playerStarUpCardParticleController.Get();
    if (!IsShown || !show) co_return;
    show->SpawnFallingStar();
    co_await engine::Seconds{SparksAfterStarSeconds};
    if (!IsShown) co_return;
    show->SpawnMultiplierSparks();
    show->SpawnFallingGlow();
}

void PlayerStarUpPanel::ClosePanelEvent() {
    if (!IsOpen) return;
    // The advert is tied to a star actually raised in this opening and to the remote switch;
    // closing without a press, or with no remote values, goes straight to ClosePanel.
    if (starUpState_ == StarUpState::After) {
        const RemoteConfigValuesHolder_SO* remote = GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
        if (remote && remote->BoolValueWithRemoteConfigName("Interstitial_Star_Up"))
            EventManager::ShowInterstitialVideo(InterstitialType::StarUp, false);
    }
    ClosePanel();
}

void PlayerStarUpPanel::HidePanel() {
    // Stops the tweens and hides their images, so no effect is left half played when the panel is
    // shown again.
    if (PlayerStarUpCardParticleController* show = playerStarUpCardParticleController.Get()) show->InitOnDisable();
    playerStarUpVisualSetterBefore.Hide();
    playerStarUpVisualSetterAfter.Hide();
    UIEventManager::CloseScrollingBackground();
    EventManager::DisablePlayerRenderTexture();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    Queue_Object_Panel_Base::HidePanel();
}
