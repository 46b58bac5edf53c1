/*
 * Connects the engine button on the same object to the virtual OnClick for as long as the
 * component is enabled. Every access goes through TakeButton, which looks the button up once and
 * keeps the handle; without a button the calls do nothing.
 */
#include "ui/shell/buttons/Button_Base.h"

#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <string>

engine::Button* Button_Base::TakeButton() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    return button.Get();
}

void Button_Base::OnEnable() {
    engine::Button* target = TakeButton();
    if (!target) return;
    // Clearing first keeps repeated enables from stacking handlers.
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener([this] { OnClick(); });
}

void Button_Base::OnDisable() {
    if (engine::Button* target = TakeButton()) target->onClick.RemoveAllListeners();
}

void Button_Base::InitOnEnable() { VDebug::Log("InitOnEnable - " + gameObject().name()); }

void Button_Base::InitOnDisable() { VDebug::Log("InitOnDisable - " + gameObject().name()); }

void Button_Base::SetInteractable(bool value) {
    if (engine::Button* target = TakeButton()) target->interactable = value;
}
