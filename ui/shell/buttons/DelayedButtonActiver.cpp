/*
 * Switches the listed buttons off at once and back on after a wait: StartDelayedActiver makes one
 * SetActive pass itself and leaves the second to a routine. With the animation on, the routine
 * first starts one scale tween per entry, given the same duration as the wait.
 */
#include "ui/shell/buttons/DelayedButtonActiver.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void DelayedButtonActiver::StartDelayedActiver() {
    SetActive(false);
    StartRoutine(ActivateLater());
}

void DelayedButtonActiver::SetActive(bool active) {
    for (const DelayedButton& entry : buttons) {
        engine::Button* button = entry.button.Get();
        // An entry without a live button is skipped; its rectTransform can still be animated.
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
            engine::RectTransform* rt = entry.rectTransform.Get();
            if (!rt) continue;
            engine::GameObject* node = &rt->gameObject();
            // Zeroed before the tween is built, so that growth starts from nothing.
            node->localScale = {0, 0, 0};
            // The tween runs on after this loop, so its callbacks test a handle instead of keeping
            // the raw pointer.
            engine::Handle<engine::GameObject> target(node);
            engine::tween::TweenRunner::Default()
                .To<engine::Vector3>([target] { return target ? target->localScale : engine::Vector3{}; },
                                     [target](engine::Vector3 scale) {
                                         if (target) target->localScale = scale;
                                     },
                                     engine::Vector3{1, 1, 1}, seconds)
                .SetLink(*node);
        }
    co_await engine::Seconds{seconds};
    SetActive(true);
}
