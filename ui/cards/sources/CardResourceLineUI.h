#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/timers/TimerUIElements.h"

namespace engine {
class GameObject;
}

// One line of the card-source popup: the source's name, its info (level-up packs) and, on a
// stocked store item, the restock countdown.
class CardResourceLineUI : public engine::Component {
public:
    engine::Handle<engine::Text> nameText, infoText;
    TimerUIElements timeLeftText;
    engine::Handle<engine::GameObject> timeLeftGO;
    engine::Handle<engine::Button> button;

    engine::Text* NameText() const { return nameText.Get(); }
    engine::Text* InfoText() const { return infoText.Get(); }
    const TimerUIElements& TimeLeftText() const { return timeLeftText; }
    engine::Button* Button() const { return button.Get(); }
    void HideTimeLeft();
};
