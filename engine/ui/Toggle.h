#pragma once

#include "engine/ui/ControlEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch flipped by a click; onValueChanged hears every change made with SetIsOn or a click.
class Toggle : public Selectable, public PointerClickHandler {
public:
    ControlEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(PointerEventData& data) override;

private:
    bool isOn_ = false;
};

} // namespace engine
