/*
 * Runs the wait as a coroutine that rewrites the text once a second and frees the button at its
 * end.
 */
#include "ui/shell/widgets/MissOutTextUI.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

void MissOutTextUI::StartCount() {
    if (GlobalVariablesHolder_SO::Instance().isNoAdsBought.Value()) return;
    // Left running, the older count would enable the button before the new one is through.
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(Count());
}

engine::Routine MissOutTextUI::Count() {
    if (engine::Button* button = buttonToEnable.Get()) button->interactable = false;
    // From 3 the text shows 3, 2 and 1, each for one second.
    for (int s = countFrom; s > 0; --s) {
        if (engine::Text* text = textField.Get()) {
            text->SetTerm("MISS_OUT_IN");
            text->SetParameter("Time", std::to_string(s));
        }
        co_await engine::Seconds{1};
    }
    if (engine::Text* text = textField.Get()) {
        text->ClearParameters();
        text->SetTerm("MISS_OUT");
    }
    if (engine::Button* button = buttonToEnable.Get()) button->interactable = true;
    running_ = 0;
}
