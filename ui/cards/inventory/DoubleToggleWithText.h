#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

// A toggle with a second state shown in its caption: the inventory's sort toggles keep their
// direction in it (true: high, first, most or more).
class DoubleToggleWithText : public engine::Toggle {
public:
    std::string secondOnText;  // the caption's terms, so that a language change reaches it
    std::string secondOffText;
    engine::Handle<engine::Text> text; // the caption

    bool SecondToggle() const { return secondToggle_; }
    // Stores the state and shows its caption.
    void SecondToggle(bool value);

private:
    bool secondToggle_ = false;
};
