#pragma once

class GlobalVariablesHolder_SO;
class UnbiasedTimerManager;

// A screen's view of one saved countdown (the UI's countdown views implement it). The countdown
// manager finds the views of the game scene when it starts, hands them their countdowns and ticks
// them every frame on which it does not check its list.
class ISavedCountdownView {
public:
    virtual ~ISavedCountdownView() = default;
    virtual void InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables) = 0;
    virtual void Tick(float deltaTime) = 0;
};
