#pragma once

#include "core/bootstrap/Timer.h"

#include <memory>
#include <vector>

namespace Timing {

// Advances its timers once per tick by its own kind of frame time and calls back the finished ones.
// Timers are shared with their callers, who keep them to unregister them.
class TimerManager {
public:
    virtual ~TimerManager() = default;

    // Appends; the same timer may be appended twice (it then runs twice as fast).
    void RegisterTimer(std::shared_ptr<Timer> timer);
    // Removes the first occurrence, if any.
    void UnRegisterTimer(const std::shared_ptr<Timer>& timer);
    // Advances every timer by DeltaTime, read once; then removes the finished ones and calls each back
    // in registration order. Callbacks may register timers (advanced from the next tick on) or
    // unregister others; a finished timer unregistered by an earlier callback is not called back.
    void Tick();

    const std::vector<std::shared_ptr<Timer>>& Timers() const { return timers; }

protected:
    virtual float DeltaTime() const = 0;

private:
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Timer>> timersToRemove; // kept between ticks so that a tick allocates nothing
};

class ScaledTimerManager final : public TimerManager {
protected:
    float DeltaTime() const override;
};

class UnScaledTimerManager final : public TimerManager {
protected:
    float DeltaTime() const override;
};

} // namespace Timing
