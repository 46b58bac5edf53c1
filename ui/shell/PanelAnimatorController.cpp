/*
 * Passes one on/off state to each listed animator, skipping entries that are none.
 */
#include "ui/shell/PanelAnimatorController.h"

#include "ui/shell/PanelAnimator.h"

void PanelAnimatorController::SetAnimators(bool state) {
    for (const auto& handle : animators)
        if (auto* animator = dynamic_cast<PanelAnimator*>(handle.Get())) animator->SetAnimatorEnabled(state);
}
