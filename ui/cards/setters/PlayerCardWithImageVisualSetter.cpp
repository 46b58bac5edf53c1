#include "ui/cards/setters/PlayerCardWithImageVisualSetter.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/Scene.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"

void PlayerCardWithImageVisualSetter::SetCardProperties(Card_Player_SO& playerCard) {
    playerCard_ = &playerCard;
    if (availableCardsUI) availableCardsUI->Init(playerCard);
    if (starUI) starUI->Init(playerCard);
    SetStarUpReadyIcon();
    SetStarUpReadyBackground();
    if (unlockFillBackgroundForPlayer) unlockFillBackgroundForPlayer->Init(playerCard);
}

void PlayerCardWithImageVisualSetter::SetStarUpReadyIcon() {
    const bool ready = playerCard_ && playerCard_->IsStarUpReady();
    if (starUpReadyIconPosition && starUpReadyIconPrefab) {
        if (ready) {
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

void PlayerCardWithImageVisualSetter::OnDisable() { DestroyStarUpReadyIcon(); }

void PlayerCardWithImageVisualSetter::ShowElementsHiddenWhenReady(bool shown) {
    for (const auto& element : elementsToHideWhenStarUpReady) {
        if (element) element->SetActive(shown);
    }
}

void PlayerCardWithImageVisualSetter::DestroyStarUpReadyIcon() {
    if (starUpReadyIcon_) scene().Destroy(*starUpReadyIcon_.Get());
    starUpReadyIcon_ = {};
}
