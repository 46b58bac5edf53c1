#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

// Shows its mark while its toggle is on. Read every frame: the dropdown sets toggles without notice.
class ToggleCheckMark : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::GameObject> mark;

    ToggleCheckMark() : engine::Component(true) {}

    void Update() override {
        if (!toggle || !mark) return;
        if (mark->activeSelf() != toggle->isOn()) mark->SetActive(toggle->isOn());
    }
};
