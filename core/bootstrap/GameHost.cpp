#include "core/bootstrap/GameHost.h"

#include "core/bootstrap/GameManager.h"
#include "core/bootstrap/GameSceneBuilder.h"
#include "core/bootstrap/UnbiasedClockAnchorStore.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/tween/TweenRunner.h"

GameHost::GameHost(const PlatformServices& services, engine::Loop::RealtimeSource realtime)
    : services_(services), loop_(scene_, std::move(realtime)) {
    services_.audio = &audio_;
    PlatformServices::Install(services_);
    UnbiasedClockAnchorStore::RestoreAndKeep(*services_.store, *services_.unbiasedClock);
    // Outside services answer at the start of a frame, never inside the call that asked.
    loop_.OnInput([this] { services_.remoteConfig->Poll(); });
    engine::tween::TweenRunner::Default().Attach(loop_);
    audio_.AttachTo(loop_);
    soundPool_ = std::make_unique<engine::SoundPool>(audio_, scene_, soundRandom_);
    AudioPlayer_SO::Instance().Connect(audio_, *soundPool_);
    layout_.Attach(loop_);
    gameManager_ = &GameSceneBuilder::Build(scene_);
}

GameHost::~GameHost() {
    AudioPlayer_SO::Instance().Disconnect();
    soundPool_.reset();
}

void GameHost::RunFrame(float unscaledDeltaTime) { loop_.RunFrame(unscaledDeltaTime); }

void GameHost::SetPaused(bool paused) { loop_.SendApplicationPause(paused); }

void GameHost::Quit() { loop_.SendApplicationQuit(); }
