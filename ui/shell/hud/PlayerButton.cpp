/*
 * Shows one court slot as a button and turns a click into the action that suits the slot's state.
 * The owner hands it a slot through ActiveSlotSwitched or SlotSwitched; SetUiChanges then picks
 * the look for the lock status and the seated player. Game events run SetUiChanges again, and Tick
 * polls for status changes, stamina and whether the slot can be paid for. PlayerButton holds the
 * shared behaviour, while PlayerButton_Small adds price, level, face and selection outline and
 * calls the base versions for stamina and badge.
 */
#include "ui/shell/hud/PlayerButton.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "economy/level/LevelManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/hud/PlayerUpgradeNotificationController.h"
#include "ui/shell/hud/ScaleTween.h"

namespace {

// Cash equal to the price is enough: 500 in hand buys a slot that costs 500.
bool Affordable(const Slot_SO& slot) { return CurrencyManager_SO::Instance().TotalCashAmount() >= slot.UnlockPrice(); }

void SetActive(const engine::Handle<engine::GameObject>& node, bool active) {
    if (engine::GameObject* target = node.Get()) target->SetActive(active);
}

} // namespace

void PlayerButton::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    gameObject().SetActive(true);
    subscriptions_.Add(EventManager::OnLevelIncreased, this, &PlayerButton::LevelIncreased);
    subscriptions_.Add(EventManager::OnCharacterAssignedToSlot, this, &PlayerButton::CharacterAssignedToSlot);
    subscriptions_.Add(EventManager::OnSlotUnlocked, this, &PlayerButton::SlotUnlocked);
    subscriptions_.Add(EventManager::OnUpgradePlayer, this, &PlayerButton::EventManager_OnUpgradePlayer);
    // Tick leaves the slot alone until this is set.
    isInited = true;
}

void PlayerButton::OnDisable() {
    subscriptions_.Clear();
    Button_Base::OnDisable();
}

void PlayerButton::Tick(float deltaTime) {
    // Runs ahead of the checks below, so a started effect also ends when the button has no slot.
    // The time is reduced only while the effect plays.
    if (_isUnlockEffectPlaying && (unlockEffectLeft_ -= deltaTime) <= 0) {
        SetActive(slotUnlockParticle, false);
        _isUnlockEffectPlaying = false;
    }
    if (!isInited || !slot_) return;
    if (PlayerUpgradeNotificationController* badge = playerUpgradeNotificationController.Get()) badge->Tick(deltaTime);
    // Cash can change at any moment, so the pulse is decided on each tick, and only for a slot
    // that is ready to be bought.
    if (slot_->GetLockStatus() == LockStatus::LOCKED_BUT_UNLOCKABLE) SetPulse(Affordable(*slot_));
    // Catches a status change that came without an event; the last status seen is kept, so the
    // look is rebuilt once per change and not on each tick.
    if (slot_->GetLockStatus() != lockStatus_) {
        lockStatus_ = slot_->GetLockStatus();
        SetUiChanges();
    }
    // Stamina changes during play, so the bar is refreshed on each tick while a player is seated.
    if (slot_->AssignedPlayer()) SetStaminaImage(true);
}

// Starts or pauses the pulse. Tick calls this constantly, so a request for the current state
// returns at once. The tween is created on the first start and afterwards only paused and resumed;
// creating one each time would leave several endless tweens scaling the same object.
void PlayerButton::SetPulse(bool playing) {
    if (playing == IsPulsing()) return;
    if (!playing) {
        if (engine::tween::Tween* pulse = pulse_.Get()) pulse->Pause();
        return;
    }
    if (engine::tween::Tween* pulse = pulse_.Get()) {
        pulse->Play();
        return;
    }
    pulse_ = ScaleTween(gameObject(), pulseScale, pulseSeconds)
                 .SetEase(engine::tween::Ease::InOutSine)
                 .SetLoops(engine::tween::kInfiniteLoops, engine::tween::LoopType::Yoyo);
}

// Chooses the look from the slot's current state, so callers need not say what changed. Without a
// slot, or with a LOCKED one, the button stays as it is.
void PlayerButton::SetUiChanges() {
    if (!slot_ || slot_->GetLockStatus() == LockStatus::LOCKED) return;
    // A pulse paused halfway would leave the button enlarged; rewinding brings back the starting
    // scale. If the slot is still for sale and can be paid for, SetPulse runs again on a later
    // Tick.
    if (engine::tween::Tween* pulse = pulse_.Get()) pulse->Rewind();
    if (slot_->GetLockStatus() == LockStatus::UNLOCKED) {
        if (slot_->AssignedPlayer())
            PlayerAssigned();
        else
            EmptySlot();
    } else {
        UnlockableSlot();
    }
}

// Draws the stamina bar, the low stamina mark and the outline colour together. Passing false, or
// having no seated player, hides the first two and puts the outline back to its normal colour.
void PlayerButton::SetStaminaImage(bool active) {
    engine::Image* stamina = staminaImage.Get();
    const Card_Player_SO* player = slot_ ? slot_->AssignedPlayer() : nullptr;
    engine::Image* outline = selectionOutlineImage.Get();
    if (!active || !player) {
        if (stamina) stamina->SetEnabled(false);
        SetActive(lowStaminaIndicator, false);
        if (outline) outline->color = normalStaminaSelectionColor;
        return;
    }
    const auto& constants = GameContstansHolder_SO::Instance();
    // The stand-in bar art is a flat bar: each of the four sprites also shows as a share of it.
    const std::string* sprite = &constants.StaminaBar0();
    float share = 0.1f;
    const float value = player->stamina.Value();
    // A tired player keeps the lowest bar whatever the value: tired at 80 still shows a share of
    // 0.1.
    if (player->IsTired) {
        SetActive(lowStaminaIndicator, true);
        if (outline) outline->color = lowStaminaSelectionColor;
    } else {
        SetActive(lowStaminaIndicator, false);
        if (outline) outline->color = normalStaminaSelectionColor;
        // The limits are exclusive and tested from the top: 95 gives a full bar, 90 and 75 give
        // 0.66, 60 gives 0.33, and 10 or less keeps the 0.1 set above.
        if (value > 90) {
            sprite = &constants.StaminaBar3();
            share = 1;
        } else if (value > 60) {
            sprite = &constants.StaminaBar2();
            share = 0.66f;
        } else if (value > 10) {
            sprite = &constants.StaminaBar1();
            share = 0.33f;
        }
    }
    if (!stamina) return;
    stamina->SetEnabled(true);
    // Runs on each tick, so the sprite is assigned only when it differs.
    if (stamina->sprite != *sprite) stamina->sprite = *sprite;
    stamina->SetFillAmount(share);
}

// The level object follows the flag even without a player, but its text is written only for a
// seated one; pass true only when a player is there.
void PlayerButton::SetPlayerLevel(bool active) {
    SetActive(levelGO, active);
    const Card_Player_SO* player = slot_ ? slot_->AssignedPlayer() : nullptr;
    if (!active || !player) return;
    if (engine::Text* level = levelText.Get())
        level->SetText(StringHelper::LevelText(player->statLevelsSo.MoneyPerShot_ActualLevel()));
}

void PlayerButton::ShowButton() {
    if (engine::Image* face = buttonImage.Get()) face->SetEnabled(true);
}

void PlayerButton::HideButton() {
    if (engine::Image* face = buttonImage.Get()) face->SetEnabled(false);
    SetStaminaImage(false);
}

void PlayerButton::PlayerAssigned() {
    SetStaminaImage(true);
    SetBadgePlayer(slot_ ? slot_->AssignedPlayer() : nullptr);
}
void PlayerButton::EmptySlot() {
    SetStaminaImage(false);
    SetBadgePlayer(nullptr);
}
void PlayerButton::LockedSlot() {
    SetStaminaImage(false);
    SetBadgePlayer(nullptr);
}
void PlayerButton::UnlockableSlot() {
    SetStaminaImage(false);
    SetBadgePlayer(nullptr);
}

void PlayerButton::SetBadgePlayer(Card_Player_SO* player) {
    if (PlayerUpgradeNotificationController* badge = playerUpgradeNotificationController.Get()) badge->SetPlayer(player);
}

void PlayerButton::ActiveSlotSwitched(Slot_SO* slot) {
    // Stored first, because SetUiChanges and ActiveSlot both work from slot_.
    slot_ = slot;
    SetUiChanges();
    ActiveSlot();
}

void PlayerButton::SlotSwitched(Slot_SO* slot) {
    slot_ = slot;
    SetUiChanges();
    DeactiveSlot();
}

void PlayerButton::SetActivePlayerUpgradeButton(bool active) {
    engine::Button* upgrade = upgradeButton.Get();
    if (!upgrade) return;
    upgrade->gameObject().SetActive(active);
    // This runs on each slot switch; without the removal the listeners would pile up and one click
    // would open the upgrade panel several times.
    upgrade->onClick.RemoveAllListeners();
    if (!active) return;
    upgrade->onClick.AddListener([] { UIEventManager::ClickOnUpgradePanel(QueueType::Original); });
    // The free offer is acted on only for an empty slot, while the upgrade button is for a seated
    // player, so the two are not shown together.
    DisableFreePlayerOfferIndicator();
}

void PlayerButton::EnableFreePlayerOfferIndicator() { SetActive(freeIndicator, true); }
void PlayerButton::DisableFreePlayerOfferIndicator() { SetActive(freeIndicator, false); }
bool PlayerButton::IsFreePlayerOfferIndicatorOn() const { return freeIndicator && freeIndicator->activeSelf(); }
bool PlayerButton::IsTooltipShown() const { return Tooltip && Tooltip->activeSelf(); }

// Acts on the slot's state at the moment of the click. Without a slot nothing happens, not even
// the sound; with one the sound plays even if the click led to no panel.
void PlayerButton::OnClick() {
    if (!slot_) return;
    switch (slot_->GetLockStatus()) {
    case LockStatus::LOCKED_BUT_UNLOCKABLE:
        // The first two slots open their unlock popup only when the price can be paid.
        if (slot_->Index() > 1 || Affordable(*slot_)) UIEventManager::OpenUnlockSlotPopUp(slot_);
        break;
    case LockStatus::LOCKED: OnClickLockedSlot(); break;
    case LockStatus::UNLOCKED:
        if (!slot_->AssignedPlayer()) {
            if (IsFreePlayerOfferIndicatorOn()) {
                // The offer is used up by the click: the next click on the still empty slot opens
                // the inventory, unless the indicator has been turned on again.
                DisableFreePlayerOfferIndicator();
                UIEventManager::OpenNewCourtOfferPopup();
            } else {
                UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original, slot_);
            }
        } else if (EventManager::GetActiveSlot() == slot_) {
            UIEventManager::ClickOnUpgradePanel(QueueType::Original);
            GameAnalytics::Current().LogButtonClick(ButtonClickType::UpgradePlayer);
        } else {
            EventManager::SwitchActiveSlot(slot_->Index());
        }
        break;
    }
    PlayClickSound();
}

void PlayerButton::PlayClickSound() { AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Soft, FxSoundGroup::Click, false); }

void PlayerButton::OnClickLockedSlot() {
    // A click while the tooltip is up is ignored. It would start a second hide routine, and the
    // first one could then close a tooltip opened later.
    if (IsTooltipShown() || !slot_) return;
    if (engine::Text* tip = tooltipText.Get()) {
        // At level 3, a slot that unlocks at level 6 shows that level as fame name, dash and
        // sublevel. Once the level is reached, what is missing is the slot before it.
        if (GlobalVariablesHolder_SO::Instance().level.Value() < slot_->UnlockLevel()) {
            const FameLevel fame = LevelManager::ConvertLevelToFame(slot_->UnlockLevel());
            tip->SetTerm("UNLOCKS_AT");
            tip->SetParameter("FameLevel", fame.LocalizedName() + "-" + std::to_string(fame.subLevel));
        } else {
            tip->SetTerm("UNLOCK_PREVIOUS_SLOT");
        }
    }
    SetActive(Tooltip, true);
    StartRoutine(HideTooltipLater());
}

engine::Routine PlayerButton::HideTooltipLater() {
    co_await engine::Seconds{TooltipSeconds};
    SetActive(Tooltip, false);
}

// Starts the particles and their countdown. A call while they play changes nothing, so callers may
// repeat it on each tick: the effect runs its full time and starts again for as long as they keep
// asking.
void PlayerButton::ShowUnlockEffect() {
    if (_isUnlockEffectPlaying) return;
    _isUnlockEffectPlaying = true;
    // Counted down by Tick (no routine), so that the effect allocates nothing.
    unlockEffectLeft_ = UnlockEffectSeconds;
    SetActive(slotUnlockParticle, true);
}

// The arguments are ignored here and in the next handler, because SetUiChanges reads everything it
// needs from the button's own slot.
void PlayerButton::LevelIncreased(Fame_SO*) { SetUiChanges(); }
void PlayerButton::CharacterAssignedToSlot(int, int) { SetUiChanges(); }

void PlayerButton::SlotUnlocked(Slot_SO* slot) {
    // The event reports whichever slot was unlocked; only the button that shows it reacts.
    if (!slot || slot != slot_) return;
    SetUiChanges();
    ShowUnlockEffect();
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Key_Unlock, FxSoundGroup::UI, false);
    // Offers the new slot for filling at once, but only if some player is free to take it.
    if (CalculatorHelper_SO::Instance().CheckIsUnassignedPlayerExist())
        UIEventManager::OpenInventoryPanel(InventoryOpenState::OnlyPlayerCard, QueueType::Original, slot_);
}

void PlayerButton::EventManager_OnUpgradePlayer(Card_Player_SO* player, StatType) {
    // Other players' upgrades are announced here too; the level is rewritten only for the one
    // seated in this slot.
    if (slot_ && player && slot_->AssignedPlayer() == player) SetPlayerLevel(true);
}

// The lower bar's slot button.

void PlayerButton_Small::Tick(float deltaTime) {
    // The base runs first, so an effect that ends on this tick can be started again below without
    // a gap.
    PlayerButton::Tick(deltaTime);
    const Slot_SO* current = slot();
    if (!isInited || !current) return;
    if (current->GetLockStatus() != LockStatus::UNLOCKED) {
        const bool enough = Affordable(*current);
        // The colours are set before SetRequiredMoney, which compares the label's colour with the
        // one last written and rewrites the text if it changed.
        if (engine::Image* bg = requiredMoneyBg.Get()) bg->color = enough ? moneyEnoughBackColor : moneyNotEnoughBackColor;
        if (engine::Text* price = requiredMoneyText.Get()) price->color = enough ? moneyEnoughTextColor : moneyNotEnoughTextColor;
        // Passes the indicator's present visibility back in: the price is refreshed without
        // showing or hiding it.
        SetRequiredMoney(moneyIndicator && moneyIndicator->activeSelf());
        SetFace(enough ? unlockableFace : lockedFace);
        if (enough) ShowUnlockEffect();
    } else if (!current->AssignedPlayer() && CalculatorHelper_SO::Instance().CheckIsUnassignedPlayerExist()) {
        ShowUnlockEffect();
    }
}

// Shows a slot state as one shared sprite in the given tint. The sprite is put back here because a
// seated player's picture may have replaced it.
void PlayerButton_Small::SetFace(engine::Color face) {
    engine::Image* image = buttonImage.Get();
    if (!image) return;
    if (image->sprite != kStateFaceSprite) image->sprite = kStateFaceSprite;
    image->color = face;
}

// The seated player's face picture, drawn as it is.
void PlayerButton_Small::SetFace(const std::string& sprite) {
    engine::Image* image = buttonImage.Get();
    if (!image) return;
    if (image->sprite != sprite) image->sprite = sprite;
    // White cancels the tint that a state face left on the image.
    image->color = {1, 1, 1, 1};
}

void PlayerButton_Small::SetRequiredMoney(bool on) {
    SetActive(moneyIndicator, on);
    const Slot_SO* current = slot();
    engine::Text* price = requiredMoneyText.Get();
    if (!on || !current || !price) return;
    // Rewritten only when the price or its colour changes (a text's runs take the colour of the
    // moment it is written): the label is redrawn four times a second.
    if (current->UnlockPrice() == shownPrice_ && price->color == shownColour_) return;
    shownPrice_ = current->UnlockPrice();
    shownColour_ = price->color;
    price->SetText(CurrencyStringConverter::ToCurrencyString(current->UnlockPrice()));
}

void PlayerButton_Small::PlayerAssigned() {
    SetRequiredMoney(false);
    SetPlayerLevel(true);
    // The slot is used unchecked: SetUiChanges gets here only with a slot and a seated player.
    if (const Card_Player_SO* player = slot()->AssignedPlayer()) SetFace(player->ButtonVisual());
    PlayerButton::PlayerAssigned();
}

void PlayerButton_Small::EmptySlot() {
    SetRequiredMoney(false);
    SetPlayerLevel(false);
    SetFace(addFace);
    PlayerButton::EmptySlot();
}

void PlayerButton_Small::LockedSlot() {
    SetRequiredMoney(true);
    SetPlayerLevel(false);
    PlayerButton::LockedSlot();
}

// Sets no face: Tick picks it for each slot that is not unlocked, depending on whether the cash
// covers the price.
void PlayerButton_Small::UnlockableSlot() {
    SetRequiredMoney(true);
    SetPlayerLevel(false);
    PlayerButton::UnlockableSlot();
}

void PlayerButton_Small::ActiveSlot() {
    SetActive(selectionBGOutline, true);
    SetActive(selectionOutline, true);
    // An empty slot has no player to upgrade.
    SetActivePlayerUpgradeButton(slot() && slot()->AssignedPlayer());
}

void PlayerButton_Small::DeactiveSlot() {
    SetActive(selectionBGOutline, false);
    SetActive(selectionOutline, false);
    SetActivePlayerUpgradeButton(false);
}

void PlayerButton_Small::ShowButton() {
    PlayerButton::ShowButton();
    // HideButton took the price away and Tick only keeps its visibility as it finds it, so without
    // this line the price would not return with the button.
    if (slot() && slot()->GetLockStatus() != LockStatus::UNLOCKED) SetRequiredMoney(true);
}

void PlayerButton_Small::HideButton() {
    PlayerButton::HideButton();
    SetRequiredMoney(false);
    SetPlayerLevel(false);
    SetActive(selectionBGOutline, false);
    SetActive(selectionOutline, false);
}
