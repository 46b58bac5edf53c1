/*
 * Draws a player card whose lock depends on useLockedStatus and the player's lock status.
 * SetLockIcon stores the flag and redraws the lock.
 */
#include "ui/cards/setters/CardInStoreDetailVisualSetters.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "ui/cards/widgets/CardCountToGiveUI.h"

void PlayerCardInStoreDetailVisualSetter::SetLockStatus() {
    if (!lockIcon || !playerCard_) return;
    // Handled before the plain rule, which would hide the lock of an UNLOCKED player and leave the
    // Card_Unlock animation nothing to show.
    if (useLockedStatus && playerCard_->IsUnlockedAtThisPackOpening()) {
        lockIcon->SetActive(true);
        if (animator) animator->SetTrigger("Card_Unlock");
        return;
    }
    lockIcon->SetActive(useLockedStatus && playerCard_->GetLockStatus() != LockStatus::UNLOCKED);
}

void PlayerCardInStoreDetailVisualSetter::SetCardSprite(Card_Base_SO& card) {
    PlayerCardLockableWithImageVisualSetter::SetCardSprite(card);
    if (!playerTextureImage || !playerCard_) return;
    playerTextureImage->material = useLockedStatus && playerCard_->GetLockStatus() != LockStatus::UNLOCKED
                                       ? GameContstansHolder_SO::Instance().UiGrayScaleMaterial()
                                       : std::string();
}

void PlayerCardInStoreDetailVisualSetter::InitOnDisable() {
    // Undoes the lock animation, so the next card drawn on this object starts from the default
    // pose.
    if (animator) animator->ResetToDefault();
}

void PlayerCardInStoreDetailVisualSetter::CardCountToGive(int count) {
    if (cardCountToGiveUI) cardCountToGiveUI->Init(count);
}

void PlayerCardInStoreDetailVisualSetter::IsFeatured(bool isFeatured) {
    if (featuredUI) featuredUI->Init(isFeatured);
}

void PlayerCardInStoreDetailVisualSetter::SetLockIcon(bool useLocked) {
    // Only the lock is redrawn here. SetCardSprite reads the same flag, so a picture drawn earlier
    // keeps its material until that step runs again.
    useLockedStatus = useLocked;
    SetLockStatus();
}
