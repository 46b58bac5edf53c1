#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/input/Finger.h"

class ReferenceManager;

// A tap on the overview where there is neither a control nor a slot marker, or an opening pinch,
// goes back to the court view, once per visit of the overview.
class SwitchToGameViewOnClickOverview final : public engine::Component {
public:
    bool isSwitchable = false;
    bool isCameraMoving = false;

    explicit SwitchToGameViewOnClickOverview(ReferenceManager& referenceManager) : referenceManager_(referenceManager) {}

    void OnEnable() override;
    void OnDisable() override;
    // finger: none for the opening pinch.
    void OnSelect(const engine::input::Finger* finger);

private:
    void MakeSwitchable();
    void OnFingerUp(const engine::input::Finger& finger);

    ReferenceManager& referenceManager_;
    bool listensToFingers_ = false;
    engine::Subscriptions subscriptions_;
};
