#pragma once

#include "engine/text/Utf8.h"
#include "engine/ui/TextMeasure.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine::desktop {

// One TrueType face rasterised at one pixel height into a single-channel coverage bitmap, with
// where each glyph lies in it and how it sits on the line. It knows nothing of OpenGL or ImGui: a
// drawer uploads the bitmap as a texture once and places the glyph quads the atlas lays out.
// Pixels run right and down from the pen, which stands on the baseline.
class FontAtlas {
public:
    // The bold face every drawn number and title uses.
    static constexpr const char* kDejaVuSansBold = TextMeasure::kBoldFile;
    static constexpr const char* kDejaVuSans = TextMeasure::kRegularFile;

    // A glyph: its box from the pen (pixels, y down), its place in the bitmap (0 to 1) and how far
    // it moves the pen.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // Reads the font file and rasterises printable Latin (U+0020 to U+017F) at pixelHeight (the
    // face's full height, ascender to descender). Throws std::runtime_error naming the file when
    // it cannot be read, is no TrueType font, or does not fit the bitmap.
    FontAtlas(const std::filesystem::path& file, float pixelHeight);
    // The same from a font file already read; name says which file in the errors.
    FontAtlas(std::span<const unsigned char> font, float pixelHeight, std::string_view name);

    // The whole of a file, or std::runtime_error naming it.
    static std::vector<unsigned char> ReadFontFile(const std::filesystem::path& file);

    float pixelHeight() const { return pixelHeight_; }
    // Above the baseline (positive) and below it (negative), in pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // One coverage byte per texel, rows from the top.
    const std::vector<std::uint8_t>& coverage() const { return coverage_; }

    // The glyph of a code point; a code point the atlas lacks shows as '?'.
    const Glyph& GlyphOf(char32_t codepoint) const;
    bool Has(char32_t codepoint) const { return codepoint >= kFirst && codepoint < kFirst + kCount; }

    // How far a UTF-8 line moves the pen, in pixels.
    float Advance(std::string_view utf8) const;
    // Calls place(glyph, penX) for each glyph of a UTF-8 line, the pen starting at 0; malformed
    // bytes show as '?'. Allocates nothing.
    template <typename Place>
    void Layout(std::string_view utf8, Place&& place) const {
        float pen = 0;
        for (std::size_t at = 0; at < utf8.size();) {
            const Glyph& glyph = GlyphOf(engine::NextCodepoint(utf8, at));
            place(glyph, pen);
            pen += glyph.advance;
        }
    }

    // Decodes the code point at `at` and moves past it; a malformed sequence gives U+FFFD and
    // moves one byte.

private:
    static constexpr char32_t kFirst = 0x20;
    static constexpr char32_t kCount = 0x180 - 0x20;

    float pixelHeight_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> coverage_;
    std::vector<Glyph> glyphs_;
};

} // namespace engine::desktop
