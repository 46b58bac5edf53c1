/*
 * Drives the upgrade panel of the player seated in the active slot. Requests arrive as events
 * subscribed in OnEnable; an accepted one queues the panel, and ShowPanel then fills it. The slot
 * is the source of truth: player_ is derived from slot_ and may be null, so code that uses it
 * tests it first. When the slot is switched or a player is assigned while the panel is shown, the
 * widgets and the figure are reloaded in place. Closing saves the player's data.
 */
#include "ui/cards/players/PlayerUpgradePanel.h"

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "court/scene/RenderTextureManager.h"
#include "ui/cards/players/PerksPanelController.h"
#include "ui/cards/players/PlayerHeaderWidgets.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/shell/hud/AttentionNotification.h"

#include <string>

namespace {

void SetShown(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.Get()) target->gameObject().SetActive(shown);
}

// Replaces whatever listeners the button has, which makes SetOnClick repeatable: a second Init
// leaves one action per button, not two. A listener added to the button elsewhere beforehand is
// lost.
void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
        target->onClick.AddListener(std::move(action));
    }
}

} // namespace

void PlayerUpgradePanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    if (engine::RawImage* view = playerModelView.Get()) view->texture = &referenceManager.RenderTextureManager().renderTextureCard;
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitAwake(referenceManager, false);
    SetOnClick();
    if (AttentionNotification* badge = perksBadge.Get()) badge->Init();
    // The tab listeners below are added without removing earlier ones, so a second Init must stop
    // here or each change would be handled twice.
    if (listenersAdded_) return;
    listenersAdded_ = true;
    // The handles are copied into the listener because it outlives this call. The listener ignores
    // the new value it is given; TabChanged reads the toggle itself.
    auto tab = [this](engine::Handle<engine::Toggle> toggle, engine::Handle<engine::Text> label,
                      engine::Handle<engine::GameObject> page) {
        if (engine::Toggle* t = toggle.Get())
            t->onValueChanged.AddListener([this, toggle, label, page](bool) {
                if (toggle) TabChanged(*toggle.Get(), label.Get(), page.Get());
            });
    };
    tab(statsToggle, statsToggleText, statsPanel);
    tab(perksToggle, perksToggleText, perksPanel);
    PlayerUpgradeStatsController::ListenToMultiplierToggles(upgradeMultiplier_1x_Toggle, upgradeMultiplier_10x_Toggle,
                                                            upgradeMultiplier_Max_Toggle,
                                                            [this](PlayerUpgradeMultiplier value) { MultiplierChanged(value); });
}

void PlayerUpgradePanel::SetOnClick() {
    Bind(switchPreviousPlayerButton, [this] { OnClickSwitchPreviousPlayer(); });
    Bind(switchNextPlayerButton, [this] { OnClickSwitchNextPlayer(); });
    Bind(whereToGetThisCardButton, [this] { OnClickWhereToGetThisCard(); });
    Bind(starUpReadyButton, [this] { OnClickStarUpButton(); });
    Bind(comparePlayerButton, [this] { OnClickComparePlayer(); });
    Bind(swapPlayerButton, [this] { OnClickSwapPlayer(); });
    Bind(closeButton, [] { UIEventManager::CloseUpgradePanel(); });
}

void PlayerUpgradePanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    // Enabling again must not leave two subscriptions for one event.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOnUpgradePanel, this, [this](QueueType type) {
        // Asked for only while no slot is known; later changes reach slot_ through
        // ActiveSlotSwitched.
        if (!slot_) slot_ = EventManager::GetActiveSlot();
        // The panel shows a seated player only; a request for an empty slot is a wiring fault.
        if (!slot_ || !slot_->AssignedPlayer()) {
            VDebug::LogWarning("PlayerUpgradePanel: no player in the active slot, not opened");
            return;
        }
        // A repeated request while the panel is open or waiting is dropped, so it is not queued a
        // second time.
        if (IsOpen || IsOnQueue()) return;
        AddPanelToQueue(type);
    });
    subscriptions_.Add(UIEventManager::OnClickCloseUpgradePanel, this, [this] { ClosePanelEvent(); });
    subscriptions_.Add(EventManager::OnActiveSlotSwitched, this, &PlayerUpgradePanel::ActiveSlotSwitched);
    subscriptions_.Add(EventManager::OnAssignCharacterToSlotCompleted, this,
                       [this](int, int, bool) { AssignmentCompleted(); });
}

void PlayerUpgradePanel::OnDisable() { subscriptions_.Clear(); }

void PlayerUpgradePanel::ShowPanel() {
    if (!slot_) slot_ = EventManager::GetActiveSlot();
    // Goes first because it sets player_, which the top menu and the figure's view depend on.
    SetValues();
    if (player_) UIEventManager::ShowTopMenu(player_->GetRarity());
    ShowModel();
    if (PlayerEarningsEffectController* effect = playerEarningsEffectController.Get()) effect->SetActive(true);
    Queue_Object_Panel_Base::ShowPanel();
}

void PlayerUpgradePanel::ShowModel() {
    if (!player_) return;
    EventManager::EnablePlayerRenderTexture(player_->RenderTextureTemplate(), RenderTextureCameraState::FullBody,
                                            PlayerRenderTextureAnimationType::Dance, true);
    UIEventManager::ShowScrollingBackground(player_->GetRarity(), ScrollingBackgroundType::Player);
}

void PlayerUpgradePanel::SetValues() {
    // Read again from the slot each time, since an assignment can change the player while the slot
    // stays the same. Without a player the widgets keep their former contents.
    player_ = slot_ ? slot_->AssignedPlayer() : nullptr;
    if (!player_) return;
    Card_Player_SO& card = *player_;
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetter.Get()) earnings->InitAwake(card);
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitStart(card);
    if (PlayerLevelSetter* level = playerLevelSetter.Get()) level->Init(card);
    // The rarity's number indexes kRarityNames, so the enum and that table must keep the same
    // order.
    const auto rarity = static_cast<std::size_t>(card.GetRarity());
    if (engine::Text* label = rarityLocalize.Get()) label->SetTerm(std::string(datatables::kRarityNames[rarity]));
    if (engine::Text* name = playerName.Get()) {
        name->SetText(card.PlayerName());
        name->color = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[card.GetRarity()].storeItemDetailTextColor;
    }
    if (AvailableCardsUI* cards = availableCardsUI.Get()) cards->Init(card);
    if (PlayerCardStarUI* stars = playerCardStarUI.Get()) {
        stars->Init(card);
        stars->SetStars(0, true);
    }
    SetStarUpState();
    if (PerksPanelController* perks = perksPanelController.Get()) perks->Init(card, false);
}

// Needs player_ to be set; SetValues calls it after its null test. A card at its highest star
// shows none of the four widgets, a ready one shows the star-up button alone, and any other shows
// the required-card text, the plus icon and the owned cards.
void PlayerUpgradePanel::SetStarUpState() {
    const bool maxStar = player_->HasMaxStar();
    const bool ready = !maxStar && player_->IsStarUpReady();
    const bool missing = !maxStar && !ready;
    SetShown(starUpReadyButton, ready);
    SetShown(starUpRequiredCardLocalize, missing);
    SetShown(plusIcon.Get(), missing);
    SetShown(availableCardsUI, missing);
    if (engine::Text* required = starUpRequiredCardLocalize.Get(); required && missing)
        required->SetParameter("X", std::to_string(player_->StarUpRequiredCardCount()));
}

void PlayerUpgradePanel::HidePanel() {
    EventManager::DisablePlayerRenderTexture();
    UIEventManager::CloseScrollingBackground();
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->InitOnDisable();
    if (PlayerEarningsTextSetter* earnings = playerEarningsTextSetter.Get()) earnings->InitOnDisable();
    if (PlayerLevelSetter* level = playerLevelSetter.Get()) level->InitOnDisable();
    if (PlayerEarningsEffectController* effect = playerEarningsEffectController.Get()) effect->SetActive(false);
    Queue_Object_Panel_Base::HidePanel();
    // The panel always comes back on its stats page.
    if (engine::Toggle* stats = statsToggle.Get()) stats->SetIsOn(true);
    if (engine::Toggle* perks = perksToggle.Get()) perks->SetIsOn(false);
}

// Every way out (the close button, the back key, a panel that closes the lane's top) lands here,
// so the upgrades bought are saved, with the cash spent on them, whichever way the panel closes.
void PlayerUpgradePanel::ClosePanel() {
    // ShowPanel gave the top menu the look of the card's rarity; this puts the default one back.
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    Queue_Object_Panel_Base::ClosePanel();
    SaveManager::SavePlayerData(true);
}

void PlayerUpgradePanel::ClosePanelEvent() {
    // A close request can arrive while the panel is not open; without this test it would still run
    // the closing steps and save.
    if (IsOpen) ClosePanel();
}

void PlayerUpgradePanel::Tick(float deltaTime) {
    if (!IsShown) return;
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get()) stats->Tick(deltaTime);
}

void PlayerUpgradePanel::MultiplierChanged(PlayerUpgradeMultiplier multiplier) {
    playerUpgradeMultiplier_ = multiplier;
    if (PlayerUpgradeStatsController* stats = playerUpgradeStatsController.Get())
        stats->UpdatePlayerUpgradeMultiplier(multiplier);
    UIEventManager::PlayerUpgradeMultiplierChanged(multiplier);
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Soft, FxSoundGroup::Click, false);
    GameAnalytics::Current().LogButtonClick(multiplier == PlayerUpgradeMultiplier::X10    ? ButtonClickType::UpgradeMultiplierX10
                                            : multiplier == PlayerUpgradeMultiplier::XMAX ? ButtonClickType::UpgradeMultiplierMAX
                                                                                          : ButtonClickType::UpgradeMultiplierX1);
}

// A switch of tabs changes two toggles, and each change runs this for its own page. The visibility
// of the multiplier buttons depends on the stats toggle alone, so it does not matter which page
// the call is for.
void PlayerUpgradePanel::TabChanged(engine::Toggle& toggle, engine::Text* label, engine::GameObject* page) {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (toggle.isOn()) {
        if (label) label->color = constants.ActiveToggleTabTextColor();
        SetShown(page, true);
        if (page == perksPanel.Get()) MarkPerksSeen(true);
    } else {
        if (label) label->color = constants.DeactiveToggleTabTextColor();
        SetShown(page, false);
    }
    const engine::Toggle* stats = statsToggle.Get();
    SetShown(upgradeMultipliers.Get(), stats && stats->isOn());
}

void PlayerUpgradePanel::MarkPerksSeen(bool logClick) {
    // The flag is kept on the card, so the badge is cleared and the click logged only the first
    // time, however often the tab is opened for that player.
    if (!player_ || player_->IsPerkNotificationSeen) return;
    player_->IsPerkNotificationSeen = true;
    UIEventManager::HideAttentionNotification(AttentionNotificationType::PerksToggle, 0, true);
    if (logClick) GameAnalytics::Current().LogButtonClick(ButtonClickType::Perks);
}

void PlayerUpgradePanel::OnClickSwitchPreviousPlayer() {
    // With the perks page open, this player's perks count as seen. No click is logged, because the
    // button pressed was not the perks tab. It has to happen before the switch is asked for, since
    // that can change player_.
    if (const engine::Toggle* perks = perksToggle.Get(); perks && perks->isOn()) MarkPerksSeen(false);
    UIEventManager::SwitchPreviousPlayer(slot_);
}

void PlayerUpgradePanel::OnClickSwitchNextPlayer() {
    if (const engine::Toggle* perks = perksToggle.Get(); perks && perks->isOn()) MarkPerksSeen(false);
    UIEventManager::SwitchNextPlayer(slot_);
}

void PlayerUpgradePanel::OnClickWhereToGetThisCard() {
    if (player_) UIEventManager::OpenCardResourcePanel(QueueType::Popup, player_);
}

void PlayerUpgradePanel::OnClickStarUpButton() {
    if (player_) UIEventManager::OpenPlayerStarUpPanel(player_, QueueType::Original);
}

void PlayerUpgradePanel::OnClickComparePlayer() {
    // Kept in a local because closing the panel may change player_. The order matters: this panel
    // closes, the inventory opens in compare mode, and only then is the player handed over for the
    // comparison.
    Card_Player_SO* shown = player_;
    UIEventManager::CloseUpgradePanel();
    UIEventManager::OpenInventoryPanel(InventoryOpenState::Compare, QueueType::Original, nullptr);
    if (shown) UIEventManager::Player1AddedForInventoryCompare(shown);
}

void PlayerUpgradePanel::OnClickSwapPlayer() {
    // The slot is copied before closing for the same reason, then passed on so that the inventory
    // opens for the slot that was shown.
    Slot_SO* shownSlot = slot_;
    UIEventManager::CloseUpgradePanel();
    UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original, shownSlot);
}

void PlayerUpgradePanel::ActiveSlotSwitched(Slot_SO* slot) {
    // Remembered even while the panel is hidden, so the next opening uses the new slot; only the
    // widgets and the figure wait until then.
    slot_ = slot;
    player_ = slot ? slot->AssignedPlayer() : nullptr;
    if (!IsShown) return;
    SetValues();
    ShowModel();
}

void PlayerUpgradePanel::AssignmentCompleted() {
    // A hidden panel needs no refresh, as ShowPanel loads everything anew. For a shown one slot_
    // stays as it was and SetValues picks up the slot's new player.
    if (!IsShown) return;
    SetValues();
    ShowModel();
}
