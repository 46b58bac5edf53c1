#include "engine/desktop/FontAtlas.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::desktop {

namespace {

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

FontAtlas::FontAtlas(const std::filesystem::path& file, float pixelHeight) : pixelHeight_(pixelHeight) {
    if (!(pixelHeight >= 4 && pixelHeight <= 256))
        throw std::runtime_error("font " + file.string() + ": pixel height " + std::to_string(pixelHeight) +
                                 " is outside 4 to 256");
    const std::vector<unsigned char> font = ReadFile(file);
    stbtt_fontinfo info;
    const int offset = font.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset))
        throw std::runtime_error("the file " + file.string() + " is no TrueType font");

    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(lineGap) * scale;

    // A square that holds the glyphs with room to spare: about 0.6 of a line wide on average.
    const double area = static_cast<double>(kCount) * pixelHeight * pixelHeight * 0.45;
    int side = 64;
    while (static_cast<double>(side) * side < area) side *= 2;
    std::vector<stbtt_packedchar> packed(kCount);
    for (;; side *= 2) {
        if (side > 4096) throw std::runtime_error("font " + file.string() + ": the glyphs do not fit a 4096 bitmap");
        coverage_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage_.data(), side, side, 0, 1, nullptr))
            throw std::runtime_error("font " + file.string() + ": cannot start packing");
        const int fitted = stbtt_PackFontRange(&pack, font.data(), 0, pixelHeight, static_cast<int>(kFirst),
                                               static_cast<int>(kCount), packed.data());
        stbtt_PackEnd(&pack);
        if (fitted) break;
    }
    width_ = height_ = side;

    glyphs_.resize(kCount);
    for (char32_t i = 0; i < kCount; ++i) {
        float x = 0, y = 0;
        stbtt_aligned_quad quad;
        stbtt_GetPackedQuad(packed.data(), side, side, static_cast<int>(i), &x, &y, &quad, 0);
        glyphs_[i] = {quad.x0, quad.y0, quad.x1, quad.y1, quad.s0, quad.t0, quad.s1, quad.t1, x};
    }
}

const FontAtlas::Glyph& FontAtlas::GlyphOf(char32_t codepoint) const {
    return glyphs_[Has(codepoint) ? codepoint - kFirst : U'?' - kFirst];
}

float FontAtlas::Advance(std::string_view utf8) const {
    float width = 0;
    Layout(utf8, [&width](const Glyph& glyph, float pen) { width = pen + glyph.advance; });
    return width;
}

char32_t FontAtlas::NextCodepoint(std::string_view utf8, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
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

} // namespace engine::desktop
