#pragma once

#include "ui/shell/timers/UnbiasedTimerUI_BASE.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}
class Stock_SO;

// A pack's own waiting time once its stock is gone: its objects show while the countdown runs, and
// its stock is refilled when the countdown is done. Its save name is its stock's kind.
class UnbiasedTimer_PackWithStockUI : public UnbiasedTimerUI_BASE {
public:
    Stock_SO* stockSO = nullptr;
    std::vector<engine::Handle<engine::GameObject>> objectsToShowHide;
    const BoolVariable* isContainerPanelVisibleVariable = nullptr; // authored

    void InitAwake(Stock_SO* stock) { stockSO = stock; }

    std::string SaveName() const override;
    bool ShowSaveName() const override { return false; }
    const BoolVariable& IsContainerPanelVisibleVariable() const override;
    void InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables) override;
    void AddUnbiasedTimedObjectToList() override;
    void EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) override;

private:
    void SetObjectsVisible(bool visible);
};
