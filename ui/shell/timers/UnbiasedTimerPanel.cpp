/*
 * Runs one panel's saved countdown on the base class's handling, with the panel's own cell
 * deciding whether the text is updated.
 */
#include "ui/shell/timers/UnbiasedTimerPanel.h"

#include "core/data/ValueCells.h"
#include "core/text/VDebug.h"

namespace {
// A view whose panel cell is not authored counts as hidden.
const BoolVariable kHidden{false};
} // namespace

// Text setters keep this reference, so the fallback has to be a constant that outlives them, not a
// temporary.
const BoolVariable& UnbiasedTimerPanel::IsContainerPanelVisibleVariable() const {
    return isContainerPanelVisibleVariable ? *isContainerPanelVisibleVariable : kHidden;
}

void UnbiasedTimerPanel::InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables_) {
    Forget();
    FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(manager);
    globalVariables = &globalVariables_;
}

void UnbiasedTimerPanel::EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) {
    // The check guards just the log line; the base handler makes its own, so the event is passed
    // on in both cases.
    if (IsHeld(unbiasedTimerObject)) VDebug::Log("geldi");
    UnbiasedTimerUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject(unbiasedTimerObject);
}
