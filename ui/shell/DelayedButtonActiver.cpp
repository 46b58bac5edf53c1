#include "ui/shell/DelayedButtonActiver.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"

void DelayedButtonActiver::StartDelayedActiver() {
    SetActive(false);
    StartRoutine(ActivateLater());
}

void DelayedButtonActiver::SetActive(bool active) {
    for (const DelayedButton& entry : buttons) {
        engine::Button* button = entry.button.Get();
        if (!button) continue;
        if (useInteractableFieldInsteadEnabledField)
            button->interactable = active;
        else
            button->SetEnabled(active);
    }
}

engine::Routine DelayedButtonActiver::ActivateLater() {
    if (useAnimation)
        for (const DelayedButton& entry : buttons) {
            engine::GameObject* node = entry.rectTransform.Get();
            if (!node) continue;
            node->localScale = {0, 0, 0};
            const engine::Handle<engine::GameObject> grown = node;
            engine::tween::TweenRunner::Default()
                .To<engine::Vector3>([grown] { return grown ? grown->localScale : engine::Vector3{1, 1, 1}; },
                                     [grown](engine::Vector3 scale) {
                                         if (engine::GameObject* n = grown.Get()) n->localScale = scale;
                                     },
                                     {1, 1, 1}, seconds)
                .SetLink(*node);
        }
    co_await engine::Seconds{seconds};
    SetActive(true);
}
