#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/input/Finger.h"
#include "engine/ui/Button.h"

class ReferenceManager;

// In the overview, the arrows and a horizontal swipe show the previous or next unlocked court,
// which comes up directly in the overview.
class OverviewCourtSwitchController final : public engine::Component {
public:
    static constexpr float SwipeThreshold = 150; // scaled units

    engine::Handle<engine::Button> rightBtn, leftBtn;
    bool isMapChangedFromHere = false;

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    void Touch_OnFingerUp(const engine::input::Finger& finger);
    void OnClickLeft() { Step(-1); }
    void OnClickRight() { Step(+1); }
    // -1 does nothing. Refused while a change started here is still loading, so that a second
    // swipe during the court transition cannot start another one.
    void ChangeMap(int index);

private:
    void Activate();
    void Deactivate();
    void MapUnlocked(int mapId);
    void SetArrows(bool shown);
    void Step(int direction);

    ReferenceManager* referenceManager_ = nullptr;
    bool isActive_ = false;
    bool listensToFingers_ = false;
    engine::Subscriptions subscriptions_;
    engine::Subscriptions active_;   // while the overview is shown
    engine::Subscriptions sceneWait_; // from a change to its scene being up
};
