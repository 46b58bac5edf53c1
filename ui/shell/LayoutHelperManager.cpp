#include "ui/shell/LayoutHelperManager.h"

#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

// The helper list is fixed here: layout components added later are not switched.
void LayoutHelperManager::Awake() {
    for (LayoutHelper_Base* helper :
         std::initializer_list<LayoutHelper_Base*>{&contentSizeFitterHelper, &gridLayoutGroupHelper,
                                                   &horizontalLayoutGroupHelper, &verticalLayoutGroupHelper,
                                                   &layoutElementGroupHelper})
        if (helper->IsLayoutAvailableInObject(gameObject())) availableLayoutHelpers.push_back(helper);
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
}

void LayoutHelperManager::OnEnable() {
    if (dealWithLayoutsManually) return;
    RefreshElements();
}

void LayoutHelperManager::EnableElements(bool value) {
    for (LayoutHelper_Base* helper : availableLayoutHelpers) helper->EnableElement(value);
}

void LayoutHelperManager::SetLayoutGroupsActive(bool value) {
    if (value) {
        EnableElements(true);
        return;
    }
    if (gameObject().activeInHierarchy()) StartRoutine(DisableAtEndOfFrame());
}

engine::Routine LayoutHelperManager::DisableAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    EnableElements(false);
}

void LayoutHelperManager::RefreshElements() {
    EnableElements(true);
    SetLayoutGroupsActive(false);
}

void LayoutHelperManager::BuildLayoutImmediately() {
    EnableElements(true);
    if (_rectTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rectTransform);
    EnableElements(false);
}
