#pragma once

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Drives one frame of the game in a fixed order:
//  1. input is gathered (and outside services deliver their answers);
//  2. fixed physics steps of Time::fixedDeltaTime scaled seconds, as many as scaled time needs;
//  3. pending Start calls, then the update (components that take Update);
//  4. routines waiting for the next frame or for seconds resume; then late ticks (animators, tweens);
//  5. the layout pass; 6. drawing; 7. routines waiting for the end of the frame resume;
//  objects destroyed during the frame go last.
class Loop {
public:
    using Hook = std::function<void()>;
    using FixedHook = std::function<void(float)>;
    using TickHook = std::function<void(float scaledDeltaTime, float unscaledDeltaTime)>;
    using RealtimeSource = std::function<double()>;

    // realtime gives monotonic seconds that keep counting while the application is paused;
    // by default the system's steady clock.
    explicit Loop(Scene& scene, RealtimeSource realtime = {});

    Scene& scene() { return scene_; }

    void OnInput(Hook hook) { input_.push_back(std::move(hook)); }
    void OnFixedStep(FixedHook hook) { fixed_.push_back(std::move(hook)); }
    void OnLateTick(TickHook hook) { late_.push_back(std::move(hook)); }
    void OnLayout(Hook hook) { layout_.push_back(std::move(hook)); }
    void OnDraw(Hook hook) { draw_.push_back(std::move(hook)); }

    // Runs one frame that took unscaledDeltaTime real seconds.
    void RunFrame(float unscaledDeltaTime);

    // The application went to the background (true) or came back (false).
    void SendApplicationPause(bool paused);
    bool isPaused() const { return paused_; }
    // The application is closing: delivers the quit notice once.
    void SendApplicationQuit();

    void RequestQuit() { quitRequested_ = true; }
    // Asked of this loop, or of the application (Application::Quit).
    bool quitRequested() const { return quitRequested_ || Application::quitRequested_; }

    std::uint64_t frameCount() const { return frame_; }

private:
    Scene& scene_;
    RealtimeSource realtime_;
    double realtimeStart_ = 0;
    std::vector<Hook> input_;
    std::vector<FixedHook> fixed_;
    std::vector<TickHook> late_;
    std::vector<Hook> layout_;
    std::vector<Hook> draw_;
    float fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0;
    bool paused_ = false;
    bool quitSent_ = false;
    bool quitRequested_ = false;
};

} // namespace engine
