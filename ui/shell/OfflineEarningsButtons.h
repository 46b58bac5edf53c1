/*
 * Forwards a press of the free claim button to the panel's ClaimReward, and does nothing when the
 * handle is empty.
 */
#pragma once

#include "engine/core/Handle.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/buttons/Button_Base.h"

// The offline-earnings popup's free claim.
class ClaimOfflineEarnings_Button final : public Button_Base {
public:
    engine::Handle<OfflineEarningsPanel> panel;

protected:
    void OnClick() override {
        if (OfflineEarningsPanel* target = panel.Get()) target->ClaimReward();
    }
};
