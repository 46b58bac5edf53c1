#pragma once

#include "engine/core/Subscriptions.h"
#include "ui/shell/buttons/Button_Base.h"

// Moves the camera from the court view to the overview. Single-shot until the camera reports its
// arrival; refused while any panel is queued, the camera moves or the booster camera runs. A
// closing pinch acts as a press.
class SwitchToOverview_Button final : public Button_Base {
public:
    bool isCameraSwitching = false;
    bool isClicked = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override;

private:
    void OnCameraSwitched();
    bool _isBoosterCameraActive = false;
    engine::Subscriptions subscriptions_;
};

// Moves the camera from the overview back to the court view; single-shot until it arrives.
class SwitchToGameView_Button final : public Button_Base {
public:
    bool isCameraSwitching = false;
    bool isClicked = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override;

private:
    engine::Subscriptions subscriptions_;
};
