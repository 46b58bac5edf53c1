#pragma once

#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Text;
}

// The four texts of a countdown: two two-digit numbers, each followed by its unit word.
class TimerUIElements {
public:
    engine::Handle<engine::Text> firstTimeText, secondTimeText, firstUnitText, secondUnitText;

    void SetFirstTimeText(int value) { Write(firstTimeText, FormattedValue(value)); }
    void SetSecondTimeText(int value) { Write(secondTimeText, FormattedValue(value)); }
    void SetFirstUnitText(std::string_view unit) { Write(firstUnitText, unit); }
    void SetSecondUnitText(std::string_view unit) { Write(secondUnitText, unit); }

    // Two digits for 0 to 100, "00" for any other value.
    static std::string_view FormattedValue(int value);

private:
    static void Write(const engine::Handle<engine::Text>& text, std::string_view value);
};
