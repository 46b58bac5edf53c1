#pragma once

#include "core/bootstrap/TimerManager.h"
#include "engine/core/Component.h"

#include <memory>
#include <utility>
#include <vector>

// One-shot session countdowns on scaled and unscaled time, ticked once per frame by the main loop.
class TimersManager : public engine::Component {
public:
    TimersManager();

    // The managers exist from construction; nothing to set up.
    void InitAwake();
    // Forward to the manager of the type; a type without one (OnlineTimer) is ignored.
    void RegisterTimer(Timing::TimerType type, std::shared_ptr<Timing::Timer> timer);
    void UnRegisterTimer(Timing::TimerType type, const std::shared_ptr<Timing::Timer>& timer);
    // The scaled manager, then the unscaled one.
    void Tick();

private:
    Timing::TimerManager* ManagerOf(Timing::TimerType type) const;

    // In tick order: scaled first, then unscaled.
    std::vector<std::pair<Timing::TimerType, std::unique_ptr<Timing::TimerManager>>> managers;
};
