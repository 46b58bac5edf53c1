#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of rich text: plain characters in one colour, or an inline sprite of the default sheet.
struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;
    int sprite = -1;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text with <sprite=N>, <color=#RRGGBB> (or #RRGGBBAA) and </color> tags into runs; colour
// tags nest. A tag that is not one of these, or is malformed, stays as plain text.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

} // namespace engine
