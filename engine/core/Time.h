#pragma once

#include <cstdint>

namespace engine {

// Frame times of the running loop. Scaled time = unscaled time x timeScale.
class Time {
public:
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Real seconds since the application started, time spent in the background included.
    static double realtimeSinceStartup() { return realtime_; }
    static std::uint64_t frameCount() { return frameCount_; }

    // Fixed physics step in scaled seconds.
    static constexpr float fixedDeltaTime = 0.02f;

private:
    friend class Loop;
    static inline float timeScale_ = 1;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline std::uint64_t frameCount_ = 0;
};

} // namespace engine
