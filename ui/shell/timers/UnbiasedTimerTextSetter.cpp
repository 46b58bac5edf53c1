/*
 * Keeps the four texts in step with one saved countdown. Tick rewrites the numbers once a period
 * or when fraction is passed, while ChooseUnits picks the pair again at construction, on resume,
 * on a language change and when the end has moved. UpdateTimer does both at once.
 */
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/ValueCells.h"
#include "core/events/EventManager.h"
#include "core/text/StringHelper.h"
#include "engine/text/Localization.h"

UnbiasedTimerTextSetter::UnbiasedTimerTextSetter(std::shared_ptr<UnbiasedTimerObject> unbiasedTimerObject_,
                                                 TimerUIElements timerTextElements_,
                                                 const BoolVariable& isPanelVisibleVariable_)
    : unbiasedTimerObject(std::move(unbiasedTimerObject_)), timerTextElements(timerTextElements_),
      isPanelVisibleVariable(isPanelVisibleVariable_) {
    StringHelper::DayLocalizedString(); // the helper renews its words before this hears the change
    // Much time can pass in the background, so the pair is chosen again on return, when willPause
    // is false. The handlers capture this, so the object must keep its address while subscribed;
    // the deleted copy operations see to that.
    subscriptions_.Add(EventManager::OnApplicationPauseStateChanged, this, [this](bool willPause) {
        if (!willPause) ChooseUnits();
    });
    subscriptions_.Add(engine::Localization::Default().OnLanguageChanged, this, [this] { ChooseUnits(); });
    ChooseUnits();
}

engine::TimeSpan UnbiasedTimerTextSetter::UnbiasedRemaining() const {
    return unbiasedTimerObject ? unbiasedTimerObject->UnbiasedRemaining() : engine::TimeSpan::Zero();
}

void UnbiasedTimerTextSetter::ChooseUnits() {
    if (unbiasedTimerObject) refresher.ChangeSmallestUnit(UnbiasedRemaining(), timerTextElements);
}

void UnbiasedTimerTextSetter::Refresh() {
    // Tick stops early while the panel is hidden, but UpdateTimer does not, so a hidden panel can
    // get here and then leaves its seconds number alone.
    refresher.UpdateText(UnbiasedRemaining(), timerTextElements, isPanelVisibleVariable.Value());
}

void UnbiasedTimerTextSetter::Tick(float deltaTime) {
    refresher.timer += deltaTime;
    if (!isPanelVisibleVariable.Value() || !unbiasedTimerObject) return;
    if (refresher.timer > refresher.updateInSecond) {
        Refresh();
        refresher.timer = 0;
        // A countdown started again or moved gets its new pair within one period.
        if (unbiasedTimerObject->UnbiasedTimerEndTimestamp() != lastEndTimeStamp) {
            // Remembering the end keeps the pair from being chosen again each period while the end
            // stays the same.
            lastEndTimeStamp = unbiasedTimerObject->UnbiasedTimerEndTimestamp();
            ChooseUnits();
        }
    } else if (refresher.timer > refresher.fraction) {
        Refresh();
        refresher.timer = 0;
        refresher.fraction = CountdownTextRefresher::kFractionUsed;
    }
}

void UnbiasedTimerTextSetter::UpdateTimer() {
    if (!unbiasedTimerObject) return;
    // The text is rewritten now, so the next period is counted from here.
    refresher.timer = 0;
    Refresh();
    ChooseUnits();
}
