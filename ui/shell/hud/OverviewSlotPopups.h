#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/Panel_Base.h"

class ReferenceManager;
class Slot_SO;

// The popup of an unlocked slot's marker: assign (empty) or swap, details and compare (seated).
class OverviewSlotPopUpUI final : public Panel_Base {
public:
    engine::Handle<engine::Button> detailsButton, swapPlayerButton, compareButton, assignButton;
    // Turned so that the popup's pointer faces the slot from the side the popup takes.
    engine::Handle<engine::GameObject> bgImage;

    void Init();
    void OnDisable() override;
    void OpenPopUp(Slot_SO* slot, engine::Vector3 worldPosition);
    void ClosePopUp() { ClosePanel(); }
    Slot_SO* slot() const { return slotSo; }

private:
    Slot_SO* slotSo = nullptr;
    engine::Subscriptions subscriptions_;
};

// The tooltip of a locked slot's marker: the level it unlocks at, or to unlock the slot before.
// It closes a second after the last request.
class OverviewSlotUnlockInfoPanel final : public Panel_Base {
public:
    static constexpr float ShowSeconds = 1;
    engine::Handle<engine::Text> tooltipLocalize;

    void InitAwake(ReferenceManager& referenceManager);
    void OnDisable() override;
    void Show(Slot_SO* slot, engine::Vector3 worldPosition);

private:
    engine::Routine CloseLater();

    ReferenceManager* referenceManager_ = nullptr;
    engine::RoutineId closeRoutine = 0;
    engine::Subscriptions subscriptions_;
};
