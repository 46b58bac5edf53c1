#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The countdown that holds back a popup's plain claim, so that the doubled claim is seen first:
// the button takes no presses while the text counts down the seconds, then it does and the text
// says what the plain claim misses. A player who bought the removal of ads is not held back.
class MissOutTextUI : public engine::Component {
public:
    engine::Handle<engine::Text> textField;
    int countFrom = 3; // seconds of game time
    engine::Handle<engine::Button> buttonToEnable;

    // Starts the count again from countFrom, stopping one that runs.
    void StartCount();
    bool IsCounting() const { return running_ != 0; }

private:
    engine::Routine Count();

    engine::RoutineId running_ = 0;
};
