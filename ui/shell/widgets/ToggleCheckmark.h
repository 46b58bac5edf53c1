#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

// Shows a toggle's check mark exactly while the toggle is on, however it was set.
class ToggleCheckmark final : public engine::Component {
public:
    ToggleCheckmark() : engine::Component(true) {}

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::GameObject> checkmark;

    void Update() override {
        engine::Toggle* t = toggle.Get();
        engine::GameObject* mark = checkmark.Get();
        if (t && mark && mark->activeSelf() != t->isOn()) mark->SetActive(t->isOn());
    }
};
