#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/HoldRecogniser.h"
#include "engine/input/InputFeed.h"
#include "engine/input/ObjectPicker.h"
#include "engine/input/PinchRecogniser.h"
#include "engine/input/SwipeRecogniser.h"
#include "engine/input/TapRecogniser.h"
#include "engine/input/TouchSettings.h"

#include <array>
#include <span>

namespace engine {
class EventSystem;
class Loop;
} // namespace engine

namespace engine::input {

// The input step of the frame: reads the frame's raw pointer feed, keeps the fingers, hands the
// pointers to the UI first (when routed there), then lets the recognisers turn the fingers into
// taps, holds, swipes and pinches, and empties the feed. Per finger, in feed order: onFingerDown;
// at a lift the hold end, the tap or the swipe, then onFingerUp. After the feed, for every finger
// still down: its hold and onFingerUpdate; last the frame's pinch gesture.
class InputSystem {
public:
    static constexpr int kMaxFingers = 10;

    explicit InputSystem(InputFeed& feed, TouchSettings settings = {});
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Pointers also go to this UI, which decides what counts as "over UI"; null stops it.
    void RouteToUi(EventSystem* ui) { ui_ = ui; }
    // Runs Step in the loop's input step with the unscaled frame time.
    void Attach(Loop& loop);
    void Step(float unscaledDeltaTime);

    TapRecogniser& taps() { return taps_; }
    HoldRecogniser& holds() { return holds_; }
    SwipeRecogniser& swipes() { return swipes_; }
    PinchRecogniser& pinches() { return pinches_; }
    ObjectPicker& picker() { return picker_; }

    Event<void(const Finger&)> onFingerDown;
    Event<void(const Finger&)> onFingerUp;
    Event<void(const Finger&)> onFingerUpdate;

    // The finger slots; those with `down` are on the screen.
    std::span<const Finger> fingers() const { return fingers_; }
    // Fingers down (active and not lifted); with ignoreUi, not those that went down on UI.
    int FingerCount(bool ignoreUi = false) const;
    // Whether the point is over a UI control that takes pointers (always false without a UI).
    bool IsOverUi(Vector2 screenPosition) const;
    // The back key was released in this frame.
    bool backKeyReleased() const { return backKey_; }

private:
    Finger* FindDown(int id);
    void Press(const FingerEvent& event);
    void MoveTo(Finger& finger, Vector2 position);
    void Lift(Finger& finger, Vector2 position, bool cancelled);

    InputFeed& feed_;
    TouchSettings settings_;
    EventSystem* ui_ = nullptr;
    std::array<Finger, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> liftedThisFrame_{};
    TapRecogniser taps_;
    HoldRecogniser holds_;
    SwipeRecogniser swipes_;
    PinchRecogniser pinches_;
    ObjectPicker picker_;
    float scale_ = 1;
    bool backKey_ = false;
};

} // namespace engine::input
