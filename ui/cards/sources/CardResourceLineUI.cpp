/*
 * Hides the restock countdown's box; a line without one stays unchanged.
 */
#include "ui/cards/sources/CardResourceLineUI.h"

#include "engine/core/GameObject.h"

void CardResourceLineUI::HideTimeLeft() {
    if (engine::GameObject* countdown = timeLeftGO.Get()) countdown->SetActive(false);
}
