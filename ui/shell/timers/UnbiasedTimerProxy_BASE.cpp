/*
 * Shows a countdown that another view owns jointly with it. SetUnbiasedTimerObject must come
 * first, since NewTextSetter needs both the countdown and the visibility cell; after that,
 * activation shows the objects and the done step hides them, each with a new text setter.
 */
#include "ui/shell/timers/UnbiasedTimerProxy_BASE.h"

#include "engine/core/GameObject.h"

void UnbiasedTimerProxy_BASE::SetUnbiasedTimerObject(std::shared_ptr<UnbiasedTimerObject> countdown,
                                                     const BoolVariable& visibility) {
    unbiasedTimedObject = std::move(countdown);
    isContainerPanelVisible = &visibility;
    // Hidden first, so that DealWithFirstVisibility has the last word on whether the objects show.
    SetObjectsVisible(false);
    NewTextSetter();
    DealWithFirstVisibility();
}

void UnbiasedTimerProxy_BASE::NewTextSetter() {
    // Without a countdown there is nothing to show yet.
    if (!unbiasedTimedObject || !isContainerPanelVisible) return;
    // The setter's constructor writes the texts, so a replacement shows the current remaining time
    // without waiting for a tick.
    textSetter = std::make_unique<UnbiasedTimerTextSetter>(unbiasedTimedObject, timerTextElements, *isContainerPanelVisible);
}

void UnbiasedTimerProxy_BASE::SetObjectsVisible(bool visible) {
    for (const auto& object : objectsToShowHide)
        if (engine::GameObject* node = object.Get()) node->SetActive(visible);
    isObjectsVisible = visible;
}

void UnbiasedTimerProxy_BASE::ActivateTimer() {
    NewTextSetter();
    SetObjectsVisible(true);
}

void UnbiasedTimerProxy_BASE::TimerIsDoneForUnbiasedObject() {
    NewTextSetter();
    SetObjectsVisible(false);
}

void UnbiasedTimerProxy_BASE::Tick(float deltaTime) {
    if (textSetter) textSetter->Tick(deltaTime);
}

void UnbiasedTimerProxy_BASE::UpdateTextSetter() {
    if (textSetter) textSetter->UpdateTimer();
}
