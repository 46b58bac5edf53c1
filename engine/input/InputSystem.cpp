#include "engine/input/InputSystem.h"

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine::input {

InputSystem::InputSystem(InputFeed& feed, TouchSettings settings) : feed_(feed), settings_(settings) {
    for (int i = 0; i < kMaxFingers; ++i) fingers_[static_cast<std::size_t>(i)].index = i;
}

void InputSystem::Attach(Loop& loop) {
    loop.OnInput([this] { Step(Time::unscaledDeltaTime()); });
}

int InputSystem::FingerCount(bool ignoreUi) const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return f.down && !(ignoreUi && f.startedOverUi);
    }));
}

bool InputSystem::IsOverUi(Vector2 screenPosition) const { return ui_ && ui_->IsPointerOverUi(screenPosition); }

Finger* InputSystem::FindDown(int id) {
    for (Finger& f : fingers_)
        if (f.down && f.id == id) return &f;
    return nullptr;
}

void InputSystem::Press(const FingerEvent& event) {
    if (Finger* old = FindDown(event.fingerId)) Lift(*old, old->screenPosition, true); // its lift was lost
    // A slot lifted this frame keeps its finger readable until the next step.
    auto slot = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
        return !f.down && !liftedThisFrame_[static_cast<std::size_t>(f.index)];
    });
    if (slot == fingers_.end()) return; // more fingers than the screen tracks
    Finger& f = *slot;
    const int index = f.index;
    f = Finger{};
    f.id = event.fingerId;
    f.index = index;
    f.down = true;
    f.begunThisFrame = true;
    f.scale = scale_;
    f.startScreenPosition = f.screenPosition = f.lastScreenPosition = event.screenPosition;
    f.startedOverUi = IsOverUi(event.screenPosition);
    if (ui_) ui_->PointerDown(index, event.screenPosition);
    onFingerDown.Raise(f);
}

void InputSystem::MoveTo(Finger& finger, Vector2 position) {
    finger.screenPosition = position;
    finger.maxScaledMove = std::max(finger.maxScaledMove, finger.ScaledSwipeDelta().Length());
}

void InputSystem::Lift(Finger& finger, Vector2 position, bool cancelled) {
    MoveTo(finger, position);
    finger.down = false;
    finger.cancelled = cancelled;
    liftedThisFrame_[static_cast<std::size_t>(finger.index)] = true;
    if (ui_) ui_->PointerUp(finger.index, position);
    holds_.Lifted(finger);
    finger.release = settings_.ignoreStartedOverUi && finger.startedOverUi ? Release::None : settings_.Classify(finger);
    switch (finger.release) {
    case Release::Tap: taps_.Tapped(finger); break;
    case Release::Swipe: swipes_.Swiped(finger); break;
    case Release::None: break;
    }
    onFingerUp.Raise(finger);
}

void InputSystem::Step(float unscaledDeltaTime) {
    scale_ = settings_.ScaleFor(Screen::height());
    liftedThisFrame_.fill(false);
    for (Finger& f : fingers_) {
        if (!f.down) continue;
        f.begunThisFrame = false;
        f.age += unscaledDeltaTime;
        f.scale = scale_;
        f.lastScreenPosition = f.screenPosition;
    }

    // By index: a listener may push more input, which then counts in this frame too.
    for (std::size_t i = 0; i < feed_.fingers().size(); ++i) {
        const FingerEvent event = feed_.fingers()[i];
        if (event.phase == FingerPhase::Down) {
            Press(event);
            continue;
        }
        Finger* f = FindDown(event.fingerId);
        if (!f) continue; // a finger we never saw go down, or one we had no slot for
        if (event.phase == FingerPhase::Move) {
            MoveTo(*f, event.screenPosition);
            if (ui_) ui_->PointerMove(f->index, event.screenPosition);
        } else {
            Lift(*f, event.screenPosition, event.phase == FingerPhase::Cancel);
        }
    }

    for (Finger& f : fingers_) {
        if (!f.down) continue;
        holds_.Update(f, settings_);
        onFingerUpdate.Raise(f);
    }
    // The fingers of a pinch make no swipes when they lift: a pinch to the overview must not also
    // shoot in the swipe control mode.
    if (pinches_.Update(fingers_, feed_.pinchRatios(), settings_.ignoreStartedOverUi))
        for (Finger& f : fingers_)
            if (f.down && !f.begunThisFrame) f.pinched = true;
    backKey_ = feed_.backKeys() > 0;
    feed_.Clear();
}

} // namespace engine::input
