#include "core/data/BoosterTimer.h"

#include "core/text/VDebug.h"

#include <stdexcept>

engine::TimeSpan BoosterTimer::RemainingTimeByTimeSpan() const {
    throw std::logic_error("a booster timer has no time-span form; read RemainingTimeByFloat");
}

void BoosterTimer::Tick(float deltaTime) {
    if (IsTimeExpired) return;
    ElapsedTime += deltaTime;
    if (CheckIsTimeExpired()) {
        IsTimeExpired = true;
        VDebug::Log("Booster Timer is Expired");
    }
}

void BoosterTimer::SetSavedValues(const BoosterTimerProperties& p) {
    IsTimeExpired = p.IsTimeExpired;
    BoosterId = p.BoosterId;
    Lifetime = p.Lifetime;
    ElapsedTime = p.ElapsedTime;
}

void MapBoosterTimer::SetSavedValues(const BoosterTimerProperties& p) {
    BoosterTimer::SetSavedValues(p);
    MapId = p.Id;
}

void PlayerBoosterTimer::SetSavedValues(const BoosterTimerProperties& p) {
    BoosterTimer::SetSavedValues(p);
    PlayerId = p.Id;
}

BoosterTimerProperties BoosterTimer::SavedValues() const {
    return {TimerType(), TargetId(), IsTimeExpired, BoosterId, Lifetime, ElapsedTime};
}

std::shared_ptr<BoosterTimer> BoosterTimer::FromSaved(const BoosterTimerProperties& p) {
    std::shared_ptr<BoosterTimer> timer;
    switch (p.TimerType) {
    case BoosterTimerType::MapBoosterTimer: timer = std::make_shared<MapBoosterTimer>(); break;
    case BoosterTimerType::PlayerBoosterTimer: timer = std::make_shared<PlayerBoosterTimer>(); break;
    case BoosterTimerType::GlobalBoosterTimer: timer = std::make_shared<GlobalBoosterTimer>(); break;
    }
    timer->SetSavedValues(p);
    return timer;
}
