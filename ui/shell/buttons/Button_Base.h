#pragma once

#include "ui/shell/buttons/InitOnEnable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

// Base of the one-action buttons. While enabled, its own OnClick is the only click listener of the
// button on its object: whatever else was put on the button is removed when it is enabled, so a
// click runs exactly one handler, the most derived OnClick.
class Button_Base : public engine::Component, public IInitOnEnable, public IInitOnDisable {
public:
    engine::Handle<engine::Button> button; // taken from its own object when first needed

    void OnEnable() override;
    void OnDisable() override;

    void InitOnEnable() override;
    void InitOnDisable() override;
    virtual void SetInteractable(bool value);
    void PlayDefaultClickSound() {}

protected:
    virtual void OnClick() {}
    engine::Button* TakeButton();
};

// Base of the close buttons: each one asks its screen to close.
class CloseButton_Base : public Button_Base {
protected:
    void OnClick() override {}
};
