#pragma once

// The timing of a hold-to-repeat press: one step at the touch, the next after FingerUpTimeInterval
// of holding, then every interval, the interval shrinking while the finger stays down. At most one
// step per Advance (one frame). Also the period of the buttons' affordability check.
class HoldRepeatTimer {
public:
    static constexpr float FingerUpTimeInterval = 0.5f;
    static constexpr float UpgradeTimeIntervalMax = 0.2f;
    static constexpr float AvailableUpgradeControlTimeInterval = 0.5f;

    // How the interval shrinks: by slope per second of holding, either while it is at least floor
    // (the last shrink may leave it just below), or down to floor and no further.
    struct Shrink {
        float slope;
        float floor;
        bool clampAtFloor;
    };

    explicit HoldRepeatTimer(Shrink shrink) : shrink_(shrink) {}

    bool isMouseDown = false;
    float mouseDownTime = 0;                         // held, less the intervals already used
    float decreasingUpgradeTime = UpgradeTimeIntervalMax; // the current repeat interval
    float availableUpgradeControlTime = 0;

    // The finger comes down: whether to step at once (always, since a lift resets the hold time).
    bool StepsAtTouch() const { return mouseDownTime < FingerUpTimeInterval; }
    // One frame of holding: whether it steps.
    bool Advance(float deltaTime);
    // The hold ends: a lift, a queued popup, or a tutorial step.
    void Release();
    // One frame of the affordability check: whether it is due now.
    bool AffordabilityCheckDue(float deltaTime);

private:
    Shrink shrink_;
};
