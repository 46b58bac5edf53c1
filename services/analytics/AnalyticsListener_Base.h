#pragma once

// A state keeper of the analytics front door: it follows game events without sending anything.
// The front door starts it, ticks it every frame and stops it when it is disabled.
class AnalyticsListener_Base {
public:
    virtual ~AnalyticsListener_Base() = default;
    virtual void Init() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void OnDisable() = 0;
};
