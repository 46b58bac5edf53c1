#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc{} || end != hex.data() + hex.size()) return false;
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
           (value & 0xFF) / 255.0f};
    return true;
}

void AppendText(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().kind == TextRun::Kind::Text && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back(TextRun{TextRun::Kind::Text, std::string(text), -1, color});
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            AppendText(runs, text.substr(i), colors.back());
            break;
        }
        AppendText(runs, text.substr(i, open - i), colors.back());
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            AppendText(runs, text.substr(open), colors.back());
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool understood = false;
        if (tag.starts_with("sprite=")) {
            const std::string_view digits = tag.substr(7);
            int index = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (!digits.empty() && error == std::errc{} && end == digits.data() + digits.size() && index >= 0) {
                runs.push_back(TextRun{TextRun::Kind::Sprite, {}, index, colors.back()});
                understood = true;
            }
        } else if (tag.starts_with("color=#")) {
            Color c;
            if (ParseHexColor(tag.substr(7), c)) {
                colors.push_back(c);
                understood = true;
            }
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
            understood = true;
        }
        if (!understood) AppendText(runs, text.substr(open, close - open + 1), colors.back());
        i = close + 1;
    }
    return runs;
}

} // namespace engine
