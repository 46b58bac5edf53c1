/*
 * Feeds the time left on a counter, or a frozen time, to the refresher that writes the countdown
 * texts. Init and SetFreeze pick the source, and both refresh paths, ChooseUnits and Tick, read it
 * through Remaining. A frozen time wins over the counter until Init is called again.
 */
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include "core/bootstrap/ICounter.h"
#include "core/data/ValueCells.h"
#include "core/text/StringHelper.h"
#include "engine/text/Localization.h"

void CounterTimeTextSetter::Init(ICounter* counter, const BoolVariable* visibility, bool useTimeSpan_) {
    useTimeSpan = useTimeSpan_;
    inited = true;
    freezed = false;
    isPanelVisibleVariable = visibility;
    // The flags and the visibility cell are set before this return, so Init with the held counter
    // still ends a freeze or a Disable; the numbers then follow at a later refresh in Tick.
    if (counter == counterTimerObject) return;
    counterTimerObject = counter;
    ChooseUnits();
}

void CounterTimeTextSetter::SetFreeze(engine::TimeSpan span) {
    freezed = true;
    if (span == freezedTimeSpan) return;
    freezedTimeSpan = span;
    ChooseUnits();
}

bool CounterTimeTextSetter::Remaining(engine::TimeSpan& remaining) const {
    if (freezed) {
        remaining = freezedTimeSpan;
        return true;
    }
    if (!counterTimerObject) return false;
    remaining = useTimeSpan ? counterTimerObject->RemainingTimeByTimeSpan()
                            : engine::TimeSpan::FromSeconds(counterTimerObject->RemainingTimeByFloat());
    return true;
}

void CounterTimeTextSetter::ChooseUnits() {
    engine::TimeSpan remaining;
    if (Remaining(remaining)) refresher.ChangeSmallestUnit(remaining, timerTextElements);
}

void CounterTimeTextSetter::Tick(float deltaTime) {
    // Time adds up even while the panel is hidden: after 90 s hidden with a 60 s period, the first
    // visible tick refreshes.
    refresher.timer += deltaTime;
    if (!inited && !freezed) return;
    if (isPanelVisibleVariable && !isPanelVisibleVariable->Value()) return;
    engine::TimeSpan remaining;
    if (refresher.timer > refresher.updateInSecond) {
        if (Remaining(remaining)) refresher.UpdateText(remaining, timerTextElements, true);
        refresher.timer = 0;
    } else if (refresher.timer > refresher.fraction) {
        if (Remaining(remaining)) refresher.UpdateText(remaining, timerTextElements, true);
        // At 1 hour and 25 s left, fraction is 25, so this branch refreshes before the 60 s are
        // over. The 3500 set next exceeds both periods and keeps the branch off until fraction is
        // set again.
        refresher.timer = 0;
        refresher.fraction = CountdownTextRefresher::kFractionUsed;
    }
}

// The unit words follow the language: the texts are written again when it changes.
void CounterTimeTextSetter::OnEnable() {
    StringHelper::DayLocalizedString(); // the helper renews its words before this hears the change
    subscriptions_.Add(engine::Localization::Default().OnLanguageChanged, this, [this] { ChooseUnits(); });
}

void CounterTimeTextSetter::OnDisable() { subscriptions_.Clear(); }
