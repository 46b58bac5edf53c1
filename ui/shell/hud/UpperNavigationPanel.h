#pragma once

#include "engine/core/Subscriptions.h"
#include "ui/shell/Panel_Base.h"

class OpenBoosterPanel_Button;
class StoreButtonController;

// The second bar under the top bar. It follows its open and close requests and the dunk, and
// takes no touches while the camera moves between the court view and the overview.
class UpperNavigationPanel : public Panel_Base {
public:
    StoreButtonController* storeButtonController = nullptr;
    OpenBoosterPanel_Button* openBoosterPanelButton = nullptr;

    void InitAwake() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
