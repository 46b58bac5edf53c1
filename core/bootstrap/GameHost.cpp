#include "core/bootstrap/GameHost.h"

#include "core/bootstrap/GameManager.h"
#include "core/bootstrap/GameSceneBuilder.h"
#include "core/bootstrap/UnbiasedClockAnchorStore.h"
#include "engine/services/RemoteConfigService.h"

GameHost::GameHost(const PlatformServices& services, engine::Loop::RealtimeSource realtime)
    : services_(services), loop_(scene_, std::move(realtime)) {
    PlatformServices::Install(services_);
    UnbiasedClockAnchorStore::RestoreAndKeep(*services_.store, *services_.unbiasedClock);
    // Outside services answer at the start of a frame, never inside the call that asked.
    loop_.OnInput([this] { services_.remoteConfig->Poll(); });
    layout_.Attach(loop_);
    gameManager_ = &GameSceneBuilder::Build(scene_);
}

GameHost::~GameHost() = default;

void GameHost::RunFrame(float unscaledDeltaTime) { loop_.RunFrame(unscaledDeltaTime); }

void GameHost::SetPaused(bool paused) { loop_.SendApplicationPause(paused); }

void GameHost::Quit() { loop_.SendApplicationQuit(); }
