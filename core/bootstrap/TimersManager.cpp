#include "core/bootstrap/TimersManager.h"

#include "engine/core/CallTrace.h"

TimersManager::TimersManager() {
    managers.emplace_back(Timing::TimerType::Session_ScaledTimer, std::make_unique<Timing::ScaledTimerManager>());
    managers.emplace_back(Timing::TimerType::Session_UnScaledTimer, std::make_unique<Timing::UnScaledTimerManager>());
}

void TimersManager::InitAwake() { engine::CallTrace::Mark("TimersManager::InitAwake"); }

void TimersManager::RegisterTimer(Timing::TimerType type, std::shared_ptr<Timing::Timer> timer) {
    if (Timing::TimerManager* manager = ManagerOf(type)) manager->RegisterTimer(std::move(timer));
}

void TimersManager::UnRegisterTimer(Timing::TimerType type, const std::shared_ptr<Timing::Timer>& timer) {
    if (Timing::TimerManager* manager = ManagerOf(type)) manager->UnRegisterTimer(timer);
}

void TimersManager::Tick() {
    engine::CallTrace::Mark("TimersManager::Tick");
    for (const auto& [type, manager] : managers) manager->Tick();
}

Timing::TimerManager* TimersManager::ManagerOf(Timing::TimerType type) const {
    for (const auto& [listed, manager] : managers)
        if (listed == type) return manager.get();
    return nullptr;
}
