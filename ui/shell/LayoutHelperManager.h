#pragma once

#include "ui/shell/LayoutHelper.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class RectTransform;
}

// Keeps the layout components of its node off and lets them work only in the frame a layout is
// needed: when the node is enabled, when its owner asks for a refresh, or for an immediate
// rebuild. Screens full of texts and cards would otherwise be laid out again every frame.
class LayoutHelperManager : public engine::Component {
public:
    // When true, enabling the node does not lay it out; its owner refreshes it.
    bool dealWithLayoutsManually = false;

    void Awake() override;
    void OnEnable() override;

    void EnableElements(bool value);
    // true switches the components on; false switches them off at the end of this frame, and only
    // while the node is active (an inactive node keeps them as they are).
    void SetLayoutGroupsActive(bool value);
    // The layout components work during exactly one frame.
    void RefreshElements();
    // Lays the node out now, so that its sizes are final on return; the components end up off.
    void BuildLayoutImmediately();

private:
    engine::Routine DisableAtEndOfFrame();

    ContentSizeFitterHelper contentSizeFitterHelper;
    GridLayoutGroupHelper gridLayoutGroupHelper;
    HorizontalLayoutGroupHelper horizontalLayoutGroupHelper;
    VerticalLayoutGroupHelper verticalLayoutGroupHelper;
    LayoutElementGroupHelper layoutElementGroupHelper;
    std::vector<LayoutHelper_Base*> availableLayoutHelpers;
    engine::RectTransform* _rectTransform = nullptr;
};
