#pragma once

#include "ui/shell/timers/CountdownTextRefresher.h"
#include "ui/shell/timers/TimerUIElements.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/TimeSpan.h"

#include <string_view>

class BoolVariable;
class ICounter;

// A countdown text driven by any remaining-time source (a booster timer, a saved countdown), or
// frozen at a fixed time. Its owner ticks it every frame; it rewrites its texts at most once a
// period (60 s, or 1 s while seconds show), and not while its panel is hidden.
class CounterTimeTextSetter : public engine::Component {
public:
    TimerUIElements& TimerTextElements() { return timerTextElements; }

    // Runs the text from counter; the pair is chosen again only for a counter other than the held
    // one. visibility: the containing panel's shown cell, or none. useTimeSpan: read the counter
    // as a time span rather than as seconds.
    void Init(ICounter* counter, const BoolVariable* visibility, bool useTimeSpan);
    void Tick(float deltaTime);
    // Shows a fixed remaining time.
    void SetFreeze(engine::TimeSpan span);
    // Stops the text; a frozen one keeps showing its time.
    void Disable() { inited = false; }
    // Drops the counter.
    void Clear() { counterTimerObject = nullptr; }
    void SetFirstUnit(std::string_view unit) { timerTextElements.SetFirstUnitText(unit); }
    void SetSecondUnit(std::string_view unit) { timerTextElements.SetSecondUnitText(unit); }

    bool Inited() const { return inited; }
    bool Freezed() const { return freezed; }
    SmallestUnitInTime CurrentSmallestUnit() const { return refresher.currentSmallestUnit; }

    void OnEnable() override;
    void OnDisable() override;

    TimerUIElements timerTextElements;

private:
    // False when there is nothing to read.
    bool Remaining(engine::TimeSpan& remaining) const;
    void ChooseUnits();

    CountdownTextRefresher refresher;
    ICounter* counterTimerObject = nullptr;
    const BoolVariable* isPanelVisibleVariable = nullptr;
    bool useTimeSpan = false;
    bool inited = false;
    bool freezed = false;
    engine::TimeSpan freezedTimeSpan;
    engine::Subscriptions subscriptions_;
};
