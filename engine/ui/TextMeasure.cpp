#include "engine/ui/TextMeasure.h"

#include "engine/core/Log.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Near DejaVu Sans's average advance, so that a missing font still wraps about where it would.
constexpr float kFallbackAdvance = 0.55f;

char32_t NextCodepoint(std::string_view utf8, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07;
    if (length == 0 || at + static_cast<std::size_t>(length) > utf8.size()) {
        ++at;
        return U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return value;
}

} // namespace

TextMeasure::TextMeasure(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : regular_(Read(regular)), bold_(Read(bold)) {}

TextMeasure& TextMeasure::Shared() {
    static TextMeasure measure(kRegularFile, kBoldFile);
    return measure;
}

TextMeasure::Face TextMeasure::Read(const std::filesystem::path& file) {
    Face face;
    face.advances.fill(kFallbackAdvance);
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
        Log::Warning("texts are measured without the font " + file.string() + ": it cannot be read");
        return face;
    }
    // The same scale the window's atlases are rasterised at: a pixel height from ascender to descender.
    const float scale = stbtt_ScaleForPixelHeight(&info, 1);
    for (char32_t i = 0; i < kCount; ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(kFirst + i), &advance, &bearing);
        face.advances[i] = static_cast<float>(advance) * scale;
    }
    return face;
}

float TextMeasure::AdvanceOf(char32_t codepoint, bool bold) const {
    const Face& face = bold ? bold_ : regular_;
    const bool covered = codepoint >= kFirst && codepoint < kFirst + kCount;
    return face.advances[covered ? codepoint - kFirst : U'?' - kFirst];
}

float TextMeasure::Advance(std::string_view utf8, float pixelHeight, bool bold) const {
    float width = 0;
    for (std::size_t at = 0; at < utf8.size();) width += AdvanceOf(NextCodepoint(utf8, at), bold);
    return width * pixelHeight;
}

} // namespace engine
