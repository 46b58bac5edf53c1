/*
 * Switches the whole game object on or off by the value given, and writes the badge text only when
 * it will show.
 */
#include "ui/cards/widgets/CardCountToGiveUI.h"

#include "engine/core/GameObject.h"

void CardCountToGiveUI::Init(int n) {
    gameObject().SetActive(n != 0);
    if (n == 0 || !cardCountText) return;
    text_.assign("x");
    text_ += std::to_string(n);
    cardCountText->SetText(text_);
}

void FeaturedUI::Init(bool isFeatured) { gameObject().SetActive(isFeatured); }
