#pragma once

#include "core/bootstrap/SavedCountdownView.h"
#include "ui/shell/timers/TimerUIElements.h"
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <string>

class BoolVariable;
class UnbiasedTimerObject;

// The screen side of one saved countdown, owned by its save name: found in the saved list at
// start-up or created when started, shown through a countdown text while its panel is visible, and
// marked seen when it is done, so that the countdown manager lets it go.
class UnbiasedTimerUI_BASE : public engine::Component, public ISavedCountdownView {
public:
    std::string saveName;
    float _secondsToAddForTimer = 0; // the countdown's length
    TimerUIElements timerTextElements;

    virtual std::string SaveName() const { return saveName; }
    virtual bool ShowSaveName() const { return true; }
    // Whether the panel that holds the view is shown.
    virtual const BoolVariable& IsContainerPanelVisibleVariable() const = 0;
    virtual bool IsTimerInfinite() const { return false; }

    void InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO& globalVariables) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime) override;
    // Holds the listed countdown of its name, if any.
    virtual void FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(UnbiasedTimerManager& manager);
    // Starts the countdown unless it is running.
    virtual void AddUnbiasedTimedObjectToList();
    virtual void CheckForUnbiasedTimerObjectStatus();
    virtual void EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject);

    UnbiasedTimerObject* SavedUnbiasedTimedObject() const { return savedUnbiasedTimedObject.get(); }
    UnbiasedTimerTextSetter* TextSetter() const { return textSetter.get(); }

protected:
    // The most a countdown of this view can have left; a saved end further ahead is clamped.
    virtual double LongestRemainingSeconds() const { return _secondsToAddForTimer; }
    void CreateTextSetter(bool forceCreate);
    void SubscribeTimerDone();
    void Forget() { savedUnbiasedTimedObject.reset(); }
    bool IsHeld(const UnbiasedTimerObject* countdown) const {
        return countdown && countdown == savedUnbiasedTimedObject.get();
    }

    std::shared_ptr<UnbiasedTimerObject> savedUnbiasedTimedObject;
    std::unique_ptr<UnbiasedTimerTextSetter> textSetter;
    engine::Subscriptions timerDoneSubscription_;

private:
    void ClampSavedEnd();
};
