/*
 * Draws the large player card and decides when its star-up markers appear. SetCardProperties
 * stores the card and the lock flag that the lock, background and count steps read. Cards added by
 * the last opening hold back the star-up icon and glow in the two Set methods, and the two Show
 * methods put them up without that check.
 */
#include "ui/cards/setters/LargePlayerCardWithImageVisualSetter.h"

#include "ui/cards/widgets/PlayerCardStar3DUI.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "ui/cards/setters/LargeCardLooks.h"
#include "ui/cards/widgets/RarityLabels.h"

void LargePlayerCardWithImageVisualSetter::SetCardProperties(Card_Player_SO& playerCard, bool useLocked) {
    // Card and flag are stored before the calls below, which read them instead of taking
    // arguments.
    playerCard_ = &playerCard;
    useLockedStatus = useLocked;
    SetLockStatus();
    ShowNewCardCount();
    ShowRarity();
    if (starUI3D) starUI3D->Init(playerCard);
}

bool LargePlayerCardWithImageVisualSetter::DrawsLocked() const {
    // A player unlocked by this opening still counts as locked here, although the status may
    // already be UNLOCKED, so the card starts in the locked look. With useLockedStatus off the
    // result is false whatever the status.
    return useLockedStatus && playerCard_ &&
           (playerCard_->GetLockStatus() != LockStatus::UNLOCKED || playerCard_->IsUnlockedAtThisPackOpening());
}

void LargePlayerCardWithImageVisualSetter::SetLockStatus() {
    if (!lockIcon || !playerCard_) return;
    // A card that can be unlocked now shows no lock, only the locked look.
    const bool shown = useLockedStatus && (playerCard_->GetLockStatus() == LockStatus::LOCKED ||
                                           playerCard_->IsUnlockedAtThisPackOpening());
    lockIcon->SetActive(shown);
    // An earlier unlock animation may have left the image transparent; without this the lock would
    // be active but invisible.
    if (shown) LargeCardLooks::ResetFade(*lockIcon.Get());
}

void LargePlayerCardWithImageVisualSetter::ShowNewCardCount() {
    if (!newCardCountBG || !playerCard_) return;
    const int added = playerCard_->NewCardCountAtLastOpen();
    // For 2 added cards the badge reads x2; for 0 it is switched off and its text is left as it
    // was.
    newCardCountBG->SetActive(added != 0);
    if (added != 0 && newCardsText3D) newCardsText3D->SetText("x" + std::to_string(added));
}

void LargePlayerCardWithImageVisualSetter::ShowRarity() {
    if (!rarityText || !playerCard_) return;
    rarityText->SetText(TranslatedRarityName(playerCard_->GetRarity()));
    rarityText->color = RarityLook(*playerCard_).cardTextColor;
}

void LargePlayerCardWithImageVisualSetter::SetBackground(Card_Base_SO& card) {
    SetBackgroundSprite(DrawsLocked() ? GameContstansHolder_SO::Instance().LargePlayerCardLockedSprite()
                                      : RarityLook(card).largeBackGroundSprite);
}

void LargePlayerCardWithImageVisualSetter::SetCardSprite(Card_Base_SO& card) {
    CardWithImageVisualSetter_Base::SetCardSprite(card);
    LargeCardLooks::TintView(playerRenderTextureView.Get(), !ShowsLocked());
}

void LargePlayerCardWithImageVisualSetter::SetStarUpReadyIcon() {
    if (playerCard_ && playerCard_->NewCardCountAtLastOpen() > 0) {
        ShowElementsHiddenWhenReady(true); // no marker while the new cards are being shown
        return;
    }
    PlayerCardWithImageVisualSetter::SetStarUpReadyIcon();
}

void LargePlayerCardWithImageVisualSetter::SetStarUpReadyBackground() {
    if (!starUpReadyBG) return;
    // Switched off first, so each early return below leaves no glow from an earlier card.
    starUpReadyBG->gameObject().SetActive(false);
    if (!playerCard_ || playerCard_->NewCardCountAtLastOpen() > 0 || !playerCard_->IsStarUpReady()) return;
    starUpReadyBG->color = RarityLook(*playerCard_).starUpReadyGlowColor;
    starUpReadyBG->gameObject().SetActive(true);
}

void LargePlayerCardWithImageVisualSetter::ShowStarUpReady() {
    ShowStarUpReadyIcon();
    if (!starUpReadyBG || !playerCard_) return;
    // Neither the added cards nor IsStarUpReady is tested for the glow, so the caller has to know
    // that the player is ready.
    starUpReadyBG->color = RarityLook(*playerCard_).starUpReadyGlowColor;
    starUpReadyBG->gameObject().SetActive(true);
}

// The qualified name skips this class's override, which would return early while the last
// opening's new cards are counted.
void LargePlayerCardWithImageVisualSetter::ShowStarUpReadyIcon() { PlayerCardWithImageVisualSetter::SetStarUpReadyIcon(); }
