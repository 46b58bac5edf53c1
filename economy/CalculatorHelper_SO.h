#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <optional>
#include <string_view>

// The economy query service. For now only its static parser of abbreviated numbers.
class CalculatorHelper_SO {
public:
    // An abbreviated number: a decimal mantissa (digits, optionally a point and more digits) and at
    // most one known suffix, K (10^3), M (10^6), B (10^9) or A (10^12), with blanks allowed around
    // the whole text: "15K" is 15000, "1.5K" 1500, "3M" 3 million, "2A" 2 x 10^12, "250" 250.
    // Anything else ("", "-5", "1.5k", "2KM", "1X", "1,5K", "abc") gives none, so that the caller
    // keeps its authored value. The decimal point is
    // shifted in the text before it is read, so "0.1A" is exactly 100000000000.
    static std::optional<double> ToNumber(std::string_view text);

    // The zeros of a suffix letter: "K" 3, "M" 6, "B" 9, "A" 12, "" 0; none for any other text.
    static std::optional<int> LetterToZeros(std::string_view letter);

    // How loud a ball contact sounds: the squared length of the contact's relative velocity x 0.007.
    static float CollisionVelocityForSound(engine::Vector3 relativeVelocity) {
        return engine::Vector3::Dot(relativeVelocity, relativeVelocity) * 0.007f;
    }
    // A volume slider value (0..1) as mixer decibels: -80 below 0.01, else 60 x log10 of it.
    static float GetLogaritmicVolume(float value) { return value < 0.01f ? -80.f : 60.f * std::log10(value); }
};
