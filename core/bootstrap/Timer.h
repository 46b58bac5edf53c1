#pragma once

#include <functional>

namespace Timing {

enum class TimerType {
    Session_UnScaledTimer = 0, // unscaled frame time: runs whatever the time scale
    Session_ScaledTimer = 1,   // scaled frame time
    OnlineTimer = 2,           // has no manager: registrations under it are ignored
};

// A one-shot countdown on frame time that lives for the current run only.
class Timer {
public:
    using Callback = std::function<void(Timer&)>;

    Timer(float lifeTime, Callback onComplete)
        : RemainingTime(lifeTime), LifeTime(lifeTime), OnComplete(std::move(onComplete)) {}

    // Remaining over life time; 0 for a timer of no length (it is done at once).
    float RemainingRatio() const { return LifeTime > 0 ? RemainingTime / LifeTime : 0.0f; }
    bool IsFinished() const { return RemainingTime <= 0; }
    void UpdateTime(float deltaTime) { RemainingTime -= deltaTime; }
    void InvokeFinish() {
        if (OnComplete) OnComplete(*this);
    }

    float RemainingTime;
    float LifeTime;
    Callback OnComplete;
};

} // namespace Timing
