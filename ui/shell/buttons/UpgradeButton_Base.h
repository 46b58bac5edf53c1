#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "ui/shell/buttons/HoldRepeatTimer.h"

namespace engine {
class Button;
}

// A button that buys while the finger stays on it: one step at the touch, the next after half a
// second, then faster and faster. The owner ticks it every frame; every half second it also
// re-checks whether the next step can be paid. Pointer-up comes back to it wherever the finger
// lifts, so a hold never outlives the finger.
class UpgradeButton_Base : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float UpgradeTimeIntervalMin = 0.1f;

    bool isInited = false;
    bool isMaxOut = false;
    engine::Handle<engine::Button> button;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    virtual bool IsThereEnoughMoney() = 0;
    virtual void CheckIsMaxOut() = 0;
    virtual void Init();
    virtual void Tick(float deltaTime);
    virtual void Upgrade() {}

    bool isMouseDown() const { return hold_.isMouseDown; }
    const HoldRepeatTimer& hold() const { return hold_; }

protected:
    // Ends the hold as a finger lift does.
    void EndHold() { hold_.Release(); }

private:
    HoldRepeatTimer hold_{{0.05f, UpgradeTimeIntervalMin, false}};
};
