#include "core/bootstrap/TimerManager.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Timing {

void TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
    if (timer) timers.push_back(std::move(timer));
}

void TimerManager::UnRegisterTimer(const std::shared_ptr<Timer>& timer) {
    const auto found = std::find(timers.begin(), timers.end(), timer);
    if (found != timers.end()) timers.erase(found);
}

void TimerManager::Tick() {
    const float dt = DeltaTime();
    for (const auto& timer : timers) {
        timer->UpdateTime(dt);
        if (timer->IsFinished()) timersToRemove.push_back(timer);
    }
    // Index walk and a local hold: callbacks change `timers`, never this pass's list.
    for (std::size_t i = 0; i < timersToRemove.size(); ++i) {
        const std::shared_ptr<Timer> timer = timersToRemove[i];
        const auto found = std::find(timers.begin(), timers.end(), timer);
        if (found == timers.end()) continue;
        timers.erase(found);
        timer->InvokeFinish();
    }
    timersToRemove.clear();
}

float ScaledTimerManager::DeltaTime() const { return engine::Time::deltaTime(); }

float UnScaledTimerManager::DeltaTime() const { return engine::Time::unscaledDeltaTime(); }

} // namespace Timing
