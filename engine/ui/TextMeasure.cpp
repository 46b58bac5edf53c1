#include "engine/ui/TextMeasure.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Near DejaVu Sans's average advance, so that a missing font still wraps about where it would.
constexpr float kFallbackAdvance = 0.55f;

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
