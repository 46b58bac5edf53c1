/*
 * Fills a player card's count bar, stars, star-up marks and unlock fill from one player, and keeps
 * them current while the card is enabled. SetCardProperties stores the player in playerCard_; the
 * event handlers compare their argument with it and ignore other players. Subscriptions last from
 * OnEnable to OnDisable, which also destroys the star-up marker; SetStarUpReadyIcon makes it again
 * when next called for a ready card.
 */
#include "ui/cards/setters/PlayerCardWithImageVisualSetter.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Scene.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"

void PlayerCardWithImageVisualSetter::SetCardProperties(Card_Player_SO& playerCard) {
    // Set before the rest because both star-up calls read playerCard_, not the argument.
    playerCard_ = &playerCard;
    if (availableCardsUI) availableCardsUI->Init(playerCard);
    if (starUI) starUI->Init(playerCard);
    SetStarUpReadyIcon();
    SetStarUpReadyBackground();
    if (unlockFillBackgroundForPlayer) unlockFillBackgroundForPlayer->Init(playerCard);
}

void PlayerCardWithImageVisualSetter::SetStarUpReadyIcon() {
    const bool ready = playerCard_ && playerCard_->IsStarUpReady();
    // The other elements give way only where a marker can be made; without a position or prefab
    // they are left as they are.
    if (starUpReadyIconPosition && starUpReadyIconPrefab) {
        if (ready) {
            // An existing marker is kept, so repeated calls while the card is ready do not stack
            // markers.
            if (!starUpReadyIcon_) starUpReadyIcon_ = &MakeAt(starUpReadyIconPrefab, *starUpReadyIconPosition.Get());
            ShowElementsHiddenWhenReady(false);
        } else {
            ShowElementsHiddenWhenReady(true);
        }
    }
    if (!ready) DestroyStarUpReadyIcon();
}

void PlayerCardWithImageVisualSetter::SetStarUpReadyBackground() {
    if (!starUpReadyBG || !playerCard_) return;
    starUpReadyBG->gameObject().SetActive(playerCard_->IsStarUpReady());
    starUpReadyBG->color = RarityLook(*playerCard_).starUpReadyGlowColor;
}

void PlayerCardWithImageVisualSetter::OnEnable() {
    subscriptions_.Add(EventManager::OnIncreasePlayerCardAmountByLoot, this, &PlayerCardWithImageVisualSetter::OnCardsFromLoot);
    subscriptions_.Add(UIEventManager::OnPlayer1AddedForInventoryCompare, this,
                       &PlayerCardWithImageVisualSetter::OnPickedForCompare);
}

void PlayerCardWithImageVisualSetter::OnDisable() {
    subscriptions_.Clear();
    DestroyStarUpReadyIcon();
}

// Leaves the star-up marks alone; the inventory card's star-up handler therefore calls their two
// setters after this.
void PlayerCardWithImageVisualSetter::RefreshCounts() {
    if (!playerCard_) return;
    if (availableCardsUI) availableCardsUI->Init(*playerCard_);
    if (starUI) starUI->Init(*playerCard_);
}

void PlayerCardWithImageVisualSetter::OnCardsFromLoot(Card_Player_SO* card) {
    if (card && card == playerCard_) RefreshCounts();
}

void PlayerCardWithImageVisualSetter::OnPickedForCompare(Card_Player_SO* card) {
    // Without the null test a null argument would match a card that has no player yet.
    if (!card || card != playerCard_ || !starUpReadyBG) return;
    // The glow doubles as the highlight of the first card chosen to compare.
    const InventoryState state = UIEventManager::GetInventoryState();
    if (state == InventoryState::Compare) starUpReadyBG->gameObject().SetActive(true);
    // Back to Normal the glow shows again what it shows there: whether the card can star up.
    if (state == InventoryState::Normal) SetStarUpReadyBackground();
}

void PlayerCardWithImageVisualSetter::ShowElementsHiddenWhenReady(bool shown) {
    for (const auto& element : elementsToHideWhenStarUpReady) {
        if (element) element->SetActive(shown);
    }
}

void PlayerCardWithImageVisualSetter::DestroyStarUpReadyIcon() {
    if (starUpReadyIcon_) scene().Destroy(*starUpReadyIcon_.Get());
    // The handle must be emptied, since SetStarUpReadyIcon makes a new marker only when it finds
    // none.
    starUpReadyIcon_ = {};
}
