/*
 * Adds the locked look to a player card. The two-argument SetCardProperties stores the player and
 * the lock flag; lock icon, name colour and background are then decided from those two, so it has
 * to run before SetCardName and SetBackground for a locked look to appear.
 */
#include "ui/cards/setters/PlayerCardLockableWithImageVisualSetter.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/text/Localization.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"

// Draws only the lock. Count bar, stars and star-up marks come from the one-argument overload,
// which is not called from here.
void PlayerCardLockableWithImageVisualSetter::SetCardProperties(Card_Player_SO& playerCard, bool useLocked) {
    playerCard_ = &playerCard;
    useLockedStatus = useLocked;
    SetLockStatus();
}

void PlayerCardLockableWithImageVisualSetter::SetLockStatus() {
    if (lockIcon) lockIcon->SetActive(ShowsLocked());
}

bool PlayerCardLockableWithImageVisualSetter::ShowsLocked() const {
    // With useLockedStatus off, a locked player is drawn like an unlocked one.
    return useLockedStatus && playerCard_ && playerCard_->GetLockStatus() != LockStatus::UNLOCKED;
}

void PlayerCardLockableWithImageVisualSetter::SetCardName(Card_Base_SO& card) {
    PlayerCardWithImageVisualSetter::SetCardName(card);
    if (ShowsLocked() && nameText) nameText->color = nameTextColorForGrayedOut;
}

void PlayerCardLockableWithImageVisualSetter::SetBackground(Card_Base_SO& card) {
    // A card unlocked by the pack just opened still draws locked until that opening is shown.
    if (useLockedStatus && playerCard_ &&
        (playerCard_->GetLockStatus() != LockStatus::UNLOCKED || playerCard_->IsUnlockedAtThisPackOpening())) {
        SetBackgroundSprite(GameContstansHolder_SO::Instance().SmallPlayerCardLockedSprite());
        return;
    }
    PlayerCardWithImageVisualSetter::SetBackground(card);
}

void PlayerCardLockableWithImageVisualSetter::SetCourtIcon() {
    if (!courtIconAddrImSpSetter || !playerCard_) return;
    // Tested against LOCKED, not against UNLOCKED as in ShowsLocked, and without regard to
    // useLockedStatus. A player without a slot gets no marker.
    courtIconAddrImSpSetter->gameObject().SetActive(playerCard_->GetLockStatus() != LockStatus::LOCKED &&
                                                    playerCard_->Slot() != nullptr);
    courtIconAddrImSpSetter->Init(AssignedIconFor(engine::Localization::Default().CurrentLanguage()));
}

const std::string& PlayerCardLockableWithImageVisualSetter::AssignedIconFor(const std::string& languageCode) const {
    // Codes are compared whole: "pt-BR" gives entry 1 and "ru" entry 2, while "en" or a bare "pt"
    // falls through to entry 0.
    if (languageCode == "pt-BR") return assignedIconReferences[1];
    if (languageCode == "ru") return assignedIconReferences[2];
    return assignedIconReferences[0];
}
