#pragma once

#include "core/bootstrap/PlatformServices.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/ui/LayoutSystem.h"

#include <functional>
#include <memory>

class GameManager;

// Runs the game scene on a frame loop over the given platform services: the same for the
// desktop, headless runs and tests.
class GameHost {
public:
    // realtime: monotonic seconds that keep counting while the game is paused.
    GameHost(const PlatformServices& services, engine::Loop::RealtimeSource realtime);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    void RunFrame(float unscaledDeltaTime);
    // The application goes to the background (true) or returns (false).
    void SetPaused(bool paused);
    // The application closes: delivers the quit notice (once).
    void Quit();

    GameManager& gameManager() { return *gameManager_; }
    engine::Scene& scene() { return scene_; }
    engine::Loop& loop() { return loop_; }
    // The game's sound: silent (the null output) until the desktop gives it a device.
    engine::AudioEngine& audio() { return audio_; }

private:
    PlatformServices services_;
    engine::AudioEngine audio_;
    engine::Scene scene_;
    engine::Loop loop_;
    engine::SystemRandom soundRandom_;
    std::unique_ptr<engine::SoundPool> soundPool_; // its objects live in scene_, so it goes first
    engine::LayoutSystem layout_{scene_};
    GameManager* gameManager_ = nullptr;
};
