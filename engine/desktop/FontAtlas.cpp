#include "engine/desktop/FontAtlas.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::desktop {

std::vector<unsigned char> FontAtlas::ReadFontFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FontAtlas::FontAtlas(const std::filesystem::path& file, float pixelHeight)
    : FontAtlas(ReadFontFile(file), pixelHeight, file.string()) {}

FontAtlas::FontAtlas(std::span<const unsigned char> font, float pixelHeight, std::string_view name)
    : pixelHeight_(pixelHeight) {
    const std::string file(name);
    if (!(pixelHeight >= 4 && pixelHeight <= 256))
        throw std::runtime_error("font " + file + ": pixel height " + std::to_string(pixelHeight) +
                                 " is outside 4 to 256");
    stbtt_fontinfo info;
    const int offset = font.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset))
        throw std::runtime_error("the file " + file + " is no TrueType font");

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
        if (side > 4096) throw std::runtime_error("font " + file + ": the glyphs do not fit a 4096 bitmap");
        coverage_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage_.data(), side, side, 0, 1, nullptr))
            throw std::runtime_error("font " + file + ": cannot start packing");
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


} // namespace engine::desktop
