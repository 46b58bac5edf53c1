/*
 * Remembers which perk a row shows and opens the reroll popup for it on a press, then logs the
 * click.
 */
#include "ui/shell/buttons/ReRollCourtPerkOpenPopupButton.h"

#include "core/analytics/GameAnalytics.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"

void ReRollCourtPerkOpenPopupButton::Init(int mapID_, int perkId_, int perkOrder_) {
    mapID = mapID_;
    perkId = perkId_;
    perkOrder = perkOrder_;
    // Undoes SetReRollButtonInactive, so a hidden button returns when its row is set up again.
    gameObject().SetActive(true);
}

void ReRollCourtPerkOpenPopupButton::SetReRollButtonInactive() { gameObject().SetActive(false); }

void ReRollCourtPerkOpenPopupButton::OnClick() {
    // The map is looked up by id at the press, not kept from Init.
    UIEventManager::ShowRerollPerkPopup(RerollPerkPopupData{CalculatorHelper_SO::Instance().GetMap(mapID), perkOrder});
    GameAnalytics::Current().LogButtonClick(ButtonClickType::PerkReroll);
}
