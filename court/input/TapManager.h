#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace engine::input {
class InputSystem;
struct Finger;
} // namespace engine::input

class BoolVariable;
class Card_Player_SO;

// Turns taps on the court (or swipes, in the swipe control mode) into the one tap notice that
// speeds up the active shooter and charges the mini-games; in the overview a tap selects what lies
// under the finger instead. Input counts only after start-up and while no panel is queued, or
// while the tutorial popup asks for a tap.
class TapManager : public engine::Component {
public:
    // The swipe end point is taken this far in front of the camera on a court with no hoop.
    float swipeEndDepth = 10;

    // The host's input; needed before InitAwake.
    void SetInputSystem(engine::input::InputSystem& input) { input_ = &input; }
    engine::input::InputSystem* InputSystem() const { return input_; }

    void InitAwake();
    void InitStart();

    bool IsInited() const { return isInited; }
    bool IsQueueEmpty() const { return isQueueEmpty; }
    bool IsOverviewMode() const { return isOverviewMode_; }

    void OnDisable() override;

private:
    void EnterGameViewMode();
    void EnterOverviewMode();
    void OverviewModeForPlacing(Card_Player_SO* player);
    void GameViewModeWithSlot(int index);
    void QueuesFullnessChanged(bool isAnyPanelPresent);

    void OnTapped(const engine::input::Finger& finger);
    void SelectUnderFinger(const engine::input::Finger& finger);
    void OnWorldTo(engine::Vector3 point);
    void FingerUpdated(const engine::input::Finger& finger);
    bool MayRaiseTap() const;

    engine::input::InputSystem* input_ = nullptr;
    BoolVariable* isSwipeActive = nullptr;
    bool isInited = false;
    bool isQueueEmpty = true;
    bool isOverviewMode_ = false;
    engine::Subscriptions subscriptions_;
};
