/*
 * Turns timed script actions into raw feed events. Each Advance moves the clock, lets the running
 * gestures push their moves or lifts, and only then starts the actions now due. Start puts the
 * fingers down and keeps the gesture in running_ until Continue reports its end. Actions are
 * expected in time order, since starting stops at the first one not yet due.
 */
#include "engine/input/ScriptedInputFeed.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine::input {

namespace {

using Kind = ScriptAction::Kind;

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

} // namespace

ScriptedInputFeed::ScriptedInputFeed(InputScript script, InputFeed& feed) : script_(std::move(script)), feed_(feed) {
    running_.reserve(script_.actions().size()); // frames then never allocate here
}

void ScriptedInputFeed::Attach(Loop& loop) {
    loop.OnInput([this] { Advance(Time::unscaledDeltaTime()); });
}

void ScriptedInputFeed::Start(std::size_t index) {
    const ScriptAction& a = script_.actions()[index];
    const Running running{index, nextFingerId_};
    switch (a.kind) {
    // Back keys and pinch steps are single events without fingers, so they return before the
    // running list is touched.
    case Kind::Back: feed_.PushBackKey(); return;
    case Kind::PinchStep: feed_.PushPinchRatio(a.ratio); return;
    case Kind::Pinch: {
        // The two fingers sit level on either side of the centre: a spread of 200 around x = 270
        // puts them at 170 and 370.
        const Vector2 half{a.spreadFrom / 2, 0};
        feed_.PushFinger({running.fingerId, FingerPhase::Down, a.from - half});
        feed_.PushFinger({running.fingerId + 1, FingerPhase::Down, a.from + half});
        nextFingerId_ += 2;
        break;
    }
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Swipe:
        feed_.PushFinger({running.fingerId, FingerPhase::Down, a.from});
        ++nextFingerId_;
        break;
    }
    // A gesture over within its first frame is lifted at once; others move from the next frame on.
    if (time_ >= a.time + a.duration)
        Continue(running);
    else
        running_.push_back(running);
}

bool ScriptedInputFeed::Continue(const Running& running) {
    const ScriptAction& a = script_.actions()[running.action];
    const bool ended = time_ >= a.time + a.duration;
    // A swipe of 0.5 s due at 1.0 is at t = 0.4 when the clock reads 1.2. The ending frame uses
    // exactly 1, so the lift lands on the end point however late the frame is.
    const float t = ended || a.duration <= 0 ? 1.0f : static_cast<float>((time_ - a.time) / a.duration);
    const FingerPhase phase = ended ? FingerPhase::Up : FingerPhase::Move;
    if (a.kind == Kind::Pinch) {
        const Vector2 half{(a.spreadFrom + (a.spreadTo - a.spreadFrom) * t) / 2, 0};
        feed_.PushFinger({running.fingerId, phase, a.from - half});
        feed_.PushFinger({running.fingerId + 1, phase, a.from + half});
    } else if (ended || a.kind == Kind::Swipe) {
        // Taps and holds push nothing between going down and lifting.
        feed_.PushFinger({running.fingerId, phase, Lerp(a.from, a.to, t)});
    }
    return ended;
}

void ScriptedInputFeed::Advance(float unscaledDeltaTime) {
    time_ += unscaledDeltaTime;
    // The predicate does the work: it pushes each gesture's events and drops those that ended.
    // Running it before the starts keeps a new gesture from moving in its first frame.
    std::erase_if(running_, [this](const Running& r) { return Continue(r); });
    const auto& actions = script_.actions();
    while (next_ < actions.size() && actions[next_].time <= time_) Start(next_++);
}

} // namespace engine::input
