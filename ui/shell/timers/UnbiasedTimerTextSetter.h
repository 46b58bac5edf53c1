#pragma once

#include "ui/shell/timers/CountdownTextRefresher.h"
#include "ui/shell/timers/TimerUIElements.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/DateTime.h"

#include <memory>

class BoolVariable;
class UnbiasedTimerObject;

// The text of one saved countdown, made by the view that shows it (a new one whenever the countdown
// is started again). It reads the countdown on the online clock, so the device's clock does not move
// it, and chooses its units again on a return from the background, when the language changes, and
// when the countdown's end has moved.
class UnbiasedTimerTextSetter {
public:
    UnbiasedTimerTextSetter(std::shared_ptr<UnbiasedTimerObject> unbiasedTimerObject, TimerUIElements timerTextElements,
                            const BoolVariable& isPanelVisibleVariable);
    UnbiasedTimerTextSetter(const UnbiasedTimerTextSetter&) = delete;
    UnbiasedTimerTextSetter& operator=(const UnbiasedTimerTextSetter&) = delete;

    void Tick(float deltaTime);
    // Rewrites the text at once and chooses the units again (after a stock change).
    void UpdateTimer();
    // End minus online now; negative once elapsed.
    engine::TimeSpan UnbiasedRemaining() const;
    SmallestUnitInTime CurrentSmallestUnit() const { return refresher.currentSmallestUnit; }

private:
    void ChooseUnits();
    void Refresh();

    CountdownTextRefresher refresher;
    std::shared_ptr<UnbiasedTimerObject> unbiasedTimerObject;
    TimerUIElements timerTextElements;
    const BoolVariable& isPanelVisibleVariable;
    engine::DateTime lastEndTimeStamp;
    engine::Subscriptions subscriptions_;
};
