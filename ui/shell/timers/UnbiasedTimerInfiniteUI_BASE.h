#pragma once

#include "ui/shell/timers/UnbiasedTimerSaveNames.h"
#include "ui/shell/timers/UnbiasedTimerUI_BASE.h"
#include "engine/platform/DateTime.h"

// An endless saved countdown: started again the moment it is done, on a grid of its length, at a
// fixed time of day, or at a fixed time of a weekday (times in UTC, the clock every countdown runs on).
// A countdown that ran out while the game was closed is dealt with and started again at start-up.
class UnbiasedTimerInfiniteUI_BASE : public UnbiasedTimerUI_BASE {
public:
    UnbiasedTimerSaveNames saveNameEnum = UnbiasedTimerSaveNames::NONE;
    InfiniteUnbiasedTimerType infiniteUnbiasedTimerType = InfiniteUnbiasedTimerType::NORMAL;
    int resetAt_Minute = 0, resetAt_Hour = 0;
    int resetAt_Day = 0; // weekday, Sunday 0 to Saturday 6

    std::string SaveName() const override { return std::string(UnbiasedTimerSaveName(saveNameEnum)); }
    bool ShowSaveName() const override { return false; }
    bool IsTimerInfinite() const override { return true; }

    void FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(UnbiasedTimerManager& manager) override;
    void EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) override;
    virtual void DealWithProxiesWhenTimeIsDone() = 0;

    // The next reset moment from now: on or after it a day or a week later, never now itself.
    engine::DateTime NextResetMoment(engine::DateTime now) const;

protected:
    double LongestRemainingSeconds() const override;
    void ResetInfiniteTimer();

private:
    void StartFirstTime();
    void MoveEnd(engine::DateTime end);
};
