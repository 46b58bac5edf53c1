#pragma once

#include "ui/shell/timers/TimerUIElements.h"
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class BoolVariable;
class UnbiasedTimerObject;

// One more place that shows a countdown held by a view (each daily pack of the store shows the
// store's one restock countdown).
class UnbiasedTimerProxy_BASE : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> objectsToShowHide;
    TimerUIElements timerTextElements;

    void SetUnbiasedTimerObject(std::shared_ptr<UnbiasedTimerObject> countdown, const BoolVariable& visibility);
    void UpdateTextSetter();
    bool IsObjectsVisible() const { return isObjectsVisible; }

    virtual void Tick(float deltaTime);
    virtual void ActivateTimer();
    virtual void TimerIsDoneForUnbiasedObject();
    virtual void DealWithFirstVisibility() = 0;

protected:
    void NewTextSetter();
    void SetObjectsVisible(bool visible);

    std::shared_ptr<UnbiasedTimerObject> unbiasedTimedObject;
    const BoolVariable* isContainerPanelVisible = nullptr;
    std::unique_ptr<UnbiasedTimerTextSetter> textSetter;
    bool isObjectsVisible = false;
};
