/*
 * Turns countdown numbers into two-digit strings and writes strings to the text handles, skipping
 * a handle that yields no text.
 */
#include "ui/shell/timers/TimerUIElements.h"

#include "core/text/StringHelper.h"
#include "engine/ui/Text.h"

std::string_view TimerUIElements::FormattedValue(int value) { return StringHelper::NumberDoubleDigit(value); }

void TimerUIElements::Write(const engine::Handle<engine::Text>& text, std::string_view value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}
