#pragma once

#include "core/bootstrap/PlatformServices.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutSystem.h"

#include <functional>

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

private:
    PlatformServices services_;
    engine::Scene scene_;
    engine::Loop loop_;
    engine::LayoutSystem layout_{scene_};
    GameManager* gameManager_ = nullptr;
};
