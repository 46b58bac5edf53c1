#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/TweenRunner.h"
#include "ui/shell/buttons/Button_Base.h"

#include <string>

class Card_Player_SO;
class Fame_SO;
class PlayerUpgradeNotificationController;
class ReferenceManager;
class Slot_SO;

// The button of one slot of the shown court on the lower bar: the slot's state (locked with its
// price, unlockable, empty, or its seated player with level and stamina), the active-slot outline,
// the locked tooltip, the unlock effect and the free-player marker. What a press does depends on
// the state (OnClick).
class PlayerButton : public Button_Base {
public:
    static constexpr float TooltipSeconds = 1;
    static constexpr float UnlockEffectSeconds = 3;

    engine::Handle<engine::Image> selectionOutlineImage, buttonImage, staminaImage;
    engine::Handle<engine::GameObject> lowStaminaIndicator, levelGO, Tooltip, slotUnlockParticle, freeIndicator;
    engine::Handle<engine::Text> levelText, tooltipText;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<PlayerUpgradeNotificationController> playerUpgradeNotificationController; // the arrow badge
    engine::Color lowStaminaSelectionColor{1, 0.35f, 0.35f, 1}, normalStaminaSelectionColor{1, 1, 1, 1};
    float pulseScale = 1.08f, pulseSeconds = 0.4f;

    bool isInited = false;
    bool isPlayerPlaced = false;

    virtual ~PlayerButton() = default;
    virtual bool isBigOne() const { return true; }
    virtual void Init(ReferenceManager& referenceManager);
    virtual void Tick(float deltaTime);
    virtual void ShowButton();
    virtual void HideButton();
    virtual void PlayerAssigned();
    virtual void EmptySlot();
    virtual void LockedSlot();
    virtual void UnlockableSlot();
    virtual void ActiveSlot() {}
    virtual void DeactiveSlot() {}

    void ActiveSlotSwitched(Slot_SO* slot);
    void SlotSwitched(Slot_SO* slot);
    void SetActivePlayerUpgradeButton(bool active);
    void EnableFreePlayerOfferIndicator();
    void DisableFreePlayerOfferIndicator();
    bool IsFreePlayerOfferIndicatorOn() const;

    Slot_SO* slot() const { return slot_; }
    LockStatus lockStatus() const { return lockStatus_; }
    bool IsTooltipShown() const;
    bool IsUnlockEffectPlaying() const { return _isUnlockEffectPlaying; }
    bool IsPulsing() const { return pulse_.IsActive() && pulse_.IsPlaying(); }

    void OnDisable() override;

protected:
    void OnClick() override;
    void SetUiChanges();
    void SetStaminaImage(bool active);
    void SetBadgePlayer(Card_Player_SO* player);
    void SetPlayerLevel(bool active);
    void ShowUnlockEffect();
    void OnClickLockedSlot();
    void PlayClickSound();
    ReferenceManager* references() const { return referenceManager_; }

private:
    void LevelIncreased(Fame_SO* fame);
    void CharacterAssignedToSlot(int slotId, int playerId);
    void SlotUnlocked(Slot_SO* slot);
    void EventManager_OnUpgradePlayer(Card_Player_SO* player, StatType stat);
    void SetPulse(bool playing);
    engine::Routine HideTooltipLater();

    ReferenceManager* referenceManager_ = nullptr;
    Slot_SO* slot_ = nullptr;
    LockStatus lockStatus_ = LockStatus::LOCKED;
    bool _isUnlockEffectPlaying = false;
    float unlockEffectLeft_ = 0;
    engine::tween::TweenHandle pulse_;
    engine::Subscriptions subscriptions_;
};

// The slot button of the lower bar: adds the unlock price label (the cash icon and the amount), the state looks and the upgrade
// button of the active slot.
class PlayerButton_Small final : public PlayerButton {
public:
    engine::Handle<engine::GameObject> moneyIndicator, selectionBGOutline, selectionOutline;
    engine::Handle<engine::Text> requiredMoneyText;
    engine::Handle<engine::Image> requiredMoneyBg;
    engine::Color moneyEnoughBackColor, moneyNotEnoughBackColor, moneyEnoughTextColor, moneyNotEnoughTextColor;
    // Faces of the states without a player, flat colours on the rounded plate: locked, unlockable, empty.
    engine::Color lockedFace, unlockableFace, addFace;
    static constexpr const char* kStateFaceSprite = "Rounded";

    bool isBigOne() const override { return false; }
    void Tick(float deltaTime) override;
    void ShowButton() override;
    void HideButton() override;
    void PlayerAssigned() override;
    void EmptySlot() override;
    void LockedSlot() override;
    void UnlockableSlot() override;
    void ActiveSlot() override;
    void DeactiveSlot() override;

private:
    void SetRequiredMoney(bool on);
    void SetFace(engine::Color face);
    void SetFace(const std::string& sprite);

    double shownPrice_ = -1;
    engine::Color shownColour_;
};
