/*
 * Ties a saved countdown to one stock: the stock's kind names the entry, and the end of the
 * countdown refills the stock. The listed objects go on when the countdown is started, or found in
 * progress at start-up, and off again once it is done.
 */
#include "ui/shell/timers/UnbiasedTimer_PackWithStockUI.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/Stock_SO.h"
#include "core/data/ValueCells.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"

namespace {
// Returned by reference where no panel variable is set, so it has to outlive the call; the panel
// then counts as hidden.
const BoolVariable kHidden{false};
} // namespace

std::string UnbiasedTimer_PackWithStockUI::SaveName() const {
    return std::string(StockTypeName(stockSO ? stockSO->GetStockTypeFromStockContainer() : StockType::NONE));
}

const BoolVariable& UnbiasedTimer_PackWithStockUI::IsContainerPanelVisibleVariable() const {
    return isContainerPanelVisibleVariable ? *isContainerPanelVisibleVariable : kHidden;
}

void UnbiasedTimer_PackWithStockUI::SetObjectsVisible(bool visible) {
    for (const auto& object : objectsToShowHide)
        if (engine::GameObject* node = object.Get()) node->SetActive(visible);
}

void UnbiasedTimer_PackWithStockUI::InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO&) {
    VDebug::Log("THIS IS 2");
    // Dropped before the lookup, so that the visibility set below can't rest on a countdown held
    // earlier.
    Forget();
    FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(manager);
    SetObjectsVisible(savedUnbiasedTimedObject && savedUnbiasedTimedObject->Status() == UnbiasedTimerStatus::IN_PROG);
}

void UnbiasedTimer_PackWithStockUI::AddUnbiasedTimedObjectToList() {
    SetObjectsVisible(true);
    UnbiasedTimerUI_BASE::AddUnbiasedTimedObjectToList();
}

void UnbiasedTimer_PackWithStockUI::EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) {
    // The event may carry another view's countdown; without this check that one would refill this
    // stock too.
    if (!IsHeld(unbiasedTimerObject)) return;
    VDebug::Log(SaveName() + "UNBIASED TIMER TAMAMLANDI!");
    if (stockSO) stockSO->RefillStockToDefaultValue();
    UnbiasedTimerUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject(unbiasedTimerObject);
    SetObjectsVisible(false);
}
