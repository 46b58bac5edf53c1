#pragma once

#include "engine/ui/ControlEvent.h"

#include <string>
#include <string_view>

// What a panel needs of an animator: to be switched on and off, to take named triggers, and to
// tell when its clips reach their events. Panels only talk to this, so that any animator (a tween
// clip player today) can drive them.
class PanelAnimator {
public:
    virtual void SetAnimatorEnabled(bool on) = 0;
    // Plays the clip of the trigger; an animator that is off ignores it.
    virtual void SetTrigger(std::string_view trigger) = 0;

    // Hears the name of every clip event as the clip reaches it.
    engine::ControlEvent<const std::string&> onClipEvent;

protected:
    ~PanelAnimator() = default;
};
