/*
 * Feeds touches and frame time to the hold timer and calls the derived class's Upgrade for each
 * step it grants.
 */
#include "ui/shell/buttons/UpgradeButton_Base.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void UpgradeButton_Base::Init() {
    button = gameObject().GetComponent<engine::Button>();
    hold_.Release();
}

void UpgradeButton_Base::OnPointerDown(engine::PointerEventData&) {
    // Set before Upgrade runs, so that an EndHold called from inside that step is not overwritten.
    hold_.isMouseDown = true;
    if (hold_.StepsAtTouch()) Upgrade();
}

void UpgradeButton_Base::OnPointerUp(engine::PointerEventData&) { hold_.Release(); }

void UpgradeButton_Base::Tick(float deltaTime) {
    if (!isInited) return;
    if (hold_.Advance(deltaTime)) Upgrade();
    if (hold_.AffordabilityCheckDue(deltaTime))
        if (engine::Button* target = button.Get()) target->interactable = IsThereEnoughMoney();
}
