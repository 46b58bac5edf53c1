#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// How wide type is: the advances of the two faces the window draws in, read from their TrueType
// files, so that a text laid out with no window breaks its lines where the window's glyphs do. The
// window's atlases advance each glyph by the same amount at the same pixel height (no kerning).
// A face whose file cannot be read is measured at a fixed share of its height per character, and
// said once.
class TextMeasure {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TextMeasure(const std::filesystem::path& regular, const std::filesystem::path& bold);
    static TextMeasure& Shared();

    // How far a code point moves the pen at pixel height 1 (ascender to descender); a code point
    // the faces do not cover measures as '?', as the window draws it.
    float AdvanceOf(char32_t codepoint, bool bold) const;
    // How far a UTF-8 stretch moves the pen at a pixel height. Allocates nothing.
    float Advance(std::string_view utf8, float pixelHeight, bool bold) const;

private:
    static constexpr char32_t kFirst = 0x20, kCount = 0x180 - 0x20;
    struct Face {
        std::array<float, kCount> advances{};
    };
    static Face Read(const std::filesystem::path& file);

    Face regular_, bold_;
};

} // namespace engine
