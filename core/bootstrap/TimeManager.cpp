#include "core/bootstrap/TimeManager.h"

#include "core/bootstrap/PlatformServices.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Time.h"

void TimeManager::Init() {
    engine::CallTrace::Mark("TimeManager::Init");
    globalVariables = &GlobalVariablesHolder_SO::Instance();
    globalVariables->TimeSinceSessionStart = 0;
    subscriptions_.Add(EventManager::OnChangeTimeScale, this, &TimeManager::ChangeTimeScale);
    subscriptions_.Add(EventManager::OnPauseGame, this, [this] { PauseGame(); });
    subscriptions_.Add(EventManager::OnUnpauseGame, this, [this] { UnpauseGame(); });
}

void TimeManager::OnDisable() {
    subscriptions_.Clear();
}

void TimeManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("TimeManager::Tick");
    globalVariables->TimeSinceSessionStart += deltaTime;
    globalVariables->TimeSinceFirstSessionStart += deltaTime;
}

void TimeManager::ChangeTimeScale(float time) { engine::Time::SetTimeScale(time); }

namespace {
void MuteAllSounds(bool muted) {
    if (auto services = PlatformServices::Installed(); services && services->audio) services->audio->mixer().SetMuted(muted);
}
} // namespace

// Stops or restarts game time, and every sound with it.
void TimeManager::PauseGame() {
    engine::Time::SetTimeScale(0);
    MuteAllSounds(true);
}
void TimeManager::UnpauseGame() {
    engine::Time::SetTimeScale(1);
    MuteAllSounds(false);
}
