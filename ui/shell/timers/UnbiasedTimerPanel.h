/*
 * Declares a countdown view that adds its own visibility cell to the base handling.
 */
#pragma once

#include "ui/shell/timers/UnbiasedTimerUI_BASE.h"

class BoolVariable;
class GlobalVariablesHolder_SO;

// A panel's own saved countdown, shown while the panel is.
class UnbiasedTimerPanel : public UnbiasedTimerUI_BASE {
public:
    // May be null: the accessor then returns a cell that reads false, and the text is not ticked.
    const BoolVariable* isContainerPanelVisibleVariable = nullptr; // authored

    const BoolVariable& IsContainerPanelVisibleVariable() const override;
    void InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables) override;
    void EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) override;

private:
    // Null until InitFirstRun; not owned.
    GlobalVariablesHolder_SO* globalVariables = nullptr;
};
