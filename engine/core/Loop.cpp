#include "engine/core/Loop.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8; // a long frame must not snowball into ever longer ones

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Loop::Loop(Scene& scene, RealtimeSource realtime)
    : scene_(scene), realtime_(realtime ? std::move(realtime) : RealtimeSource(&SteadySeconds)) {
    realtimeStart_ = realtime_();
    Time::realtime_ = 0;
    Time::frameCount_ = 0;
    Time::time_ = 0;
    Time::unscaledTime_ = 0;
    Application::quitRequested_ = false; // a quit asked of an earlier run does not stop this one
}

void Loop::RunFrame(float unscaledDeltaTime) {
    ++frame_;
    Time::frameCount_ = frame_;
    Time::unscaledDeltaTime_ = unscaledDeltaTime;
    Time::deltaTime_ = unscaledDeltaTime * Time::timeScale_;
    Time::unscaledTime_ += unscaledDeltaTime;
    Time::time_ += Time::deltaTime_;
    Time::realtime_ = realtime_() - realtimeStart_;
    const float dt = Time::deltaTime_;
    scene_.routines().BeginFrame(frame_);

    for (auto& hook : input_) hook();

    fixedAccumulator_ += dt;
    for (int steps = 0; fixedAccumulator_ >= Time::fixedDeltaTime; ++steps) {
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= Time::fixedDeltaTime;
        for (auto& hook : fixed_) hook(Time::fixedDeltaTime);
    }

    scene_.RunPendingStarts();
    scene_.RunUpdates();

    scene_.routines().ResumeFrame(frame_, dt, unscaledDeltaTime);
    for (auto& hook : late_) hook(dt, unscaledDeltaTime);

    for (auto& hook : layout_) hook();
    for (auto& hook : draw_) hook();

    scene_.routines().ResumeEndOfFrame(frame_);
    scene_.FlushDestroyed();
}

void Loop::SendApplicationPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Application::focused_ = !paused;
    Time::realtime_ = realtime_() - realtimeStart_;
    scene_.SendApplicationPause(paused);
}

void Loop::SendApplicationQuit() {
    if (quitSent_) return;
    quitSent_ = true;
    scene_.SendApplicationQuit();
}

} // namespace engine
