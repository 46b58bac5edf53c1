/*
 * Sets a text in a box: picks a font texture for the pixel size, measures, shrinks while the
 * result is too wide, aligns it and emits one quad per glyph. Paint handles a single line itself
 * and passes wrapped texts to PaintWrapped, which takes its line breaks from the text and draws
 * through PaintLine. Measuring and drawing round each stretch's width in the same way; if they
 * differed, alignment and overflow checks would no longer match what is drawn. Sprite textures are
 * made when first drawn and kept until the sheet changes.
 */
#include "engine/desktop/UiTextPainter.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::desktop {

namespace {

ImU32 Colour(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

FontFace FaceOf(const Text& text) { return text.bold ? FontFace::Bold : FontFace::Regular; }

// Calls part(run, text) for each stretch of a line, one per run it crosses; a sprite's text is empty.
template <typename Part>
void ForEachPart(const Text& text, const Text::Line& line, Part&& part) {
    const std::vector<TextRun>& runs = text.runs();
    // The end is exclusive: a line from run 0, byte 5 to run 2, byte 0 takes the rest of run 0 and
    // all of run 1. The size check lets the end lie just past the last run.
    for (std::size_t r = line.begin.run; r < runs.size() && (r < line.end.run || (r == line.end.run && line.end.byte > 0)); ++r) {
        const TextRun& run = runs[r];
        const std::size_t from = r == line.begin.run ? line.begin.byte : 0;
        if (run.kind == TextRun::Kind::Sprite) {
            // A sprite cannot be split, so a line that starts past byte 0 of its run leaves it
            // out.
            if (from == 0) part(run, std::string_view{});
            continue;
        }
        const std::size_t to = r == line.end.run ? line.end.byte : run.text.size();
        if (to > from) part(run, std::string_view(run.text).substr(from, to - from));
    }
}

} // namespace

UiTextPainter::UiTextPainter(FontLibrary& library, UiTextures& textures) : textures_(textures), fonts_(library, textures) {}

UiTextPainter::~UiTextPainter() {
    for (const SpriteTexture& sprite : spriteTextures_) textures_.Destroy(sprite.texture);
}

// The cached entries point at sprites in the old sheet, so they are cleared before the sheet is
// let go. Clearing the missing list lets the new sheet's gaps be reported too.
void UiTextPainter::SetSprites(std::shared_ptr<const InlineSpriteSheet> sprites) {
    for (const SpriteTexture& sprite : spriteTextures_) textures_.Destroy(sprite.texture);
    spriteTextures_.clear();
    missingSprites_.clear();
    sprites_ = std::move(sprites);
    if (sprites_) spriteTextures_.reserve(sprites_->sprites().size());
}

// Looks among the textures already made, then in the sheet. An index without an image is logged
// once and gives null; the caller still advances by SpriteWidth, so the text around it does not
// move.
const UiTextPainter::SpriteTexture* UiTextPainter::SpriteOf(int index) {
    for (const SpriteTexture& sprite : spriteTextures_)
        if (sprite.sprite->index == index) return &sprite;
    const InlineSpriteSheet::Sprite* sprite = sprites_ ? sprites_->Find(index) : nullptr;
    if (!sprite) {
        if (std::find(missingSprites_.begin(), missingSprites_.end(), index) == missingSprites_.end()) {
            missingSprites_.push_back(index);
            Log::Warning("inline sprite " + std::to_string(index) + " has no image: its place stays empty");
        }
        return nullptr;
    }
    spriteTextures_.push_back({sprite, textures_.CreateRgba(sprite->width, sprite->height, sprite->rgba.data())});
    return &spriteTextures_.back();
}

float UiTextPainter::SpriteWidth(int index, float lineHeight) {
    const InlineSpriteSheet::Sprite* sprite = sprites_ ? sprites_->Find(index) : nullptr;
    if (!sprite || sprite->height <= 0) return lineHeight; // a square place
    return std::round(lineHeight * static_cast<float>(sprite->width) / static_cast<float>(sprite->height));
}

// Picks the font and measures all runs as one line. The result has a null font when the face has
// none, and callers must check that before using the size or scale.
UiTextPainter::Setting UiTextPainter::Set(const Text& text, float pixelSize) {
    Setting setting;
    setting.font = fonts_.For(FaceOf(text), pixelSize);
    if (!setting.font) return setting;
    const FontAtlas& atlas = *setting.font->atlas;
    // Drawn at the atlas's own whole pixel height, unless the size lies beyond the atlases.
    const int atlasHeight = FontLibrary::AtlasHeightFor(pixelSize);
    const bool within = pixelSize >= FontLibrary::kSmallest && pixelSize <= FontLibrary::kLargest;
    setting.size = within ? static_cast<float>(atlasHeight) : pixelSize;
    // Stretches the atlas for sizes outside its range: 150 pixels from an atlas 100 high gives
    // 1.5.
    setting.scale = setting.size / atlas.pixelHeight();
    for (const TextRun& run : text.runs())
        setting.width += run.kind == TextRun::Kind::Sprite ? SpriteWidth(run.sprite, setting.size)
                                                           : std::round(atlas.Advance(run.text) * setting.scale);
    return setting;
}

void UiTextPainter::Paint(const Text& text, Box box, float pixelSize, float alpha, ImDrawList& drawList) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (text.runs().empty() || !(pixelSize > 0)) return;
    // Wrapping divides by the font size, so a text without a positive one is set as a single line.
    if (text.wordWrap && text.fontSize > 0) return PaintWrapped(text, box, pixelSize, alpha, drawList);
    const float boxWidth = box.x1 - box.x0, boxHeight = box.y1 - box.y0;
    Setting setting = Set(text, pixelSize);
    if (!setting.font) return;
    // Shrinks a line that does not fit, one whole pixel at a time, no further than the text allows.
    const float smallest = pixelSize * std::clamp(text.smallestShrink, 0.0f, 1.0f);
    // With a size of 24 and a shrink limit of 0.75 it goes down to 18 at most. Every height tried
    // is looked up again in each frame, so its font texture stays in use along with the final one.
    while (setting.width > boxWidth && setting.size - 1 >= smallest && setting.size - 1 >= FontLibrary::kSmallest) {
        setting = Set(text, setting.size - 1);
        if (!setting.font) return;
    }

    const int a = static_cast<int>(text.alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f; // upper left is 0, 0
    const FontAtlas& atlas = *setting.font->atlas;
    float penX = std::round(box.x0 + (boxWidth - setting.width) * fx);
    const float top = box.y0 + (boxHeight - setting.size) * fy;
    // A whole-pixel baseline keeps glyph rows on the screen's rows.
    const float baseline = std::round(top + atlas.ascent() * setting.scale);

    // The half pixel keeps rounding alone from causing a clip, which can split the draw list into
    // more commands.
    const bool overflows = setting.width > boxWidth + 0.5f || setting.size > boxHeight + 0.5f;
    if (overflows) drawList.PushClipRect({box.x0, box.y0}, {box.x1, box.y1}, /*intersect_with_current_clip_rect=*/true);
    if (text.outline.a > 0) {
        // The edge first, under the glyphs: the line drawn a pixel off in each of four directions.
        constexpr float kOffsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& offset : kOffsets) {
            float x = penX + offset[0];
            for (const TextRun& run : text.runs()) {
                if (run.kind == TextRun::Kind::Sprite) {
                    // Sprites get no edge, but the pen has to pass them or the outline of later
                    // runs would slip.
                    x += SpriteWidth(run.sprite, setting.size);
                    continue;
                }
                // The run's own alpha fades its edge as well: an outline of 0.5, a run of 0.8 and
                // an alpha of 0.5 give 0.2.
                PaintGlyphs(run.text, setting, x, baseline + offset[1], Colour(text.outline, alpha * run.color.a), drawList);
                x += std::round(atlas.Advance(run.text) * setting.scale);
            }
        }
    }
    for (const TextRun& run : text.runs()) {
        if (run.kind == TextRun::Kind::Sprite) {
            const float width = SpriteWidth(run.sprite, setting.size);
            if (const SpriteTexture* sprite = SpriteOf(run.sprite)) {
                // Goes back up from the baseline by the rounded ascent, so the sprite fills the
                // line's height and starts on a whole pixel.
                const float lineTop = baseline - std::round(atlas.ascent() * setting.scale);
                drawList.AddImage(sprite->texture, {penX, lineTop}, {penX + width, lineTop + setting.size}, {0, 0},
                                  {1, 1}, Colour({1, 1, 1, run.color.a}, alpha)); // faded with its text
            }
            penX += width;
        } else {
            PaintGlyphs(run.text, setting, penX, baseline, Colour(run.color, alpha), drawList);
            penX += std::round(atlas.Advance(run.text) * setting.scale);
        }
    }
    if (overflows) drawList.PopClipRect();
}

// Does for a wrapped text what Set does for a single line: the width is that of the widest line,
// since that one decides whether the text fits.
UiTextPainter::Setting UiTextPainter::SetLines(const Text& text, const Text::Layout& layout, float pixelSize) {
    Setting setting;
    setting.font = fonts_.For(FaceOf(text), pixelSize);
    if (!setting.font) return setting;
    const int atlasHeight = FontLibrary::AtlasHeightFor(pixelSize);
    const bool within = pixelSize >= FontLibrary::kSmallest && pixelSize <= FontLibrary::kLargest;
    setting.size = within ? static_cast<float>(atlasHeight) : pixelSize;
    setting.scale = setting.size / setting.font->atlas->pixelHeight();
    for (const Text::Line& line : layout.lines) setting.width = std::max(setting.width, LineWidth(text, line, setting));
    return setting;
}

// Rounds part by part, exactly as PaintLine moves its pen; a run broken over two lines is rounded
// once in each.
float UiTextPainter::LineWidth(const Text& text, const Text::Line& line, const Setting& setting) {
    float width = 0;
    ForEachPart(text, line, [&](const TextRun& run, std::string_view part) {
        width += run.kind == TextRun::Kind::Sprite ? SpriteWidth(run.sprite, setting.size)
                                                   : std::round(setting.font->atlas->Advance(part) * setting.scale);
    });
    return width;
}

// Draws one line from penX, edge first and then the glyphs and sprites, in the same way as Paint
// does for an unwrapped text. The lambdas move the pen by reference, as a line may cross several
// runs.
void UiTextPainter::PaintLine(const Text& text, const Text::Line& line, const Setting& setting, float penX,
                              float baseline, float alpha, ImDrawList& drawList) {
    const FontAtlas& atlas = *setting.font->atlas;
    if (text.outline.a > 0) {
        constexpr float kOffsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& offset : kOffsets) {
            float x = penX + offset[0];
            ForEachPart(text, line, [&](const TextRun& run, std::string_view part) {
                if (run.kind == TextRun::Kind::Sprite) {
                    x += SpriteWidth(run.sprite, setting.size);
                    return;
                }
                PaintGlyphs(part, setting, x, baseline + offset[1], Colour(text.outline, alpha * run.color.a), drawList);
                x += std::round(atlas.Advance(part) * setting.scale);
            });
        }
    }
    ForEachPart(text, line, [&](const TextRun& run, std::string_view part) {
        if (run.kind == TextRun::Kind::Sprite) {
            const float width = SpriteWidth(run.sprite, setting.size);
            if (const SpriteTexture* sprite = SpriteOf(run.sprite)) {
                const float lineTop = baseline - std::round(atlas.ascent() * setting.scale);
                drawList.AddImage(sprite->texture, {penX, lineTop}, {penX + width, lineTop + setting.size}, {0, 0},
                                  {1, 1}, Colour({1, 1, 1, run.color.a}, alpha));
            }
            penX += width;
            return;
        }
        PaintGlyphs(part, setting, penX, baseline, Colour(run.color, alpha), drawList);
        penX += std::round(atlas.Advance(part) * setting.scale);
    });
}

void UiTextPainter::PaintWrapped(const Text& text, Box box, float pixelSize, float alpha, ImDrawList& drawList) {
    const float boxWidth = box.x1 - box.x0, boxHeight = box.y1 - box.y0;
    const float scale = pixelSize / text.fontSize; // screen pixels per unit of the text's rect
    // The text breaks its lines in its own units, so the box is converted first: a size of 48 for
    // a font size of 24 is a scale of 2, and 300 pixels become 150 units. The layout's size is
    // turned back into pixels below.
    const Text::Layout& layout = text.WrappedIn({boxWidth / scale, boxHeight / scale});
    if (layout.lines.empty()) return;
    Setting setting = SetLines(text, layout, layout.size * scale);
    if (!setting.font) return;
    // Whole-pixel type may come out a little wider than the measure: a pixel smaller then, never cut.
    while (setting.width > boxWidth + 0.5f && setting.size - 1 >= FontLibrary::kSmallest) {
        setting = SetLines(text, layout, setting.size - 1);
        if (!setting.font) return;
    }
    const int a = static_cast<int>(text.alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
    const float step = std::round(setting.size * text.lineSpacing);
    // The last line adds its own height but no step: three lines of 20 with a spacing of 1.2 have
    // a step of 24 and a total of 68. Centred in a box 100 high, they start 16 down.
    const float total = setting.size + step * static_cast<float>(layout.lines.size() - 1);
    const float top = box.y0 + (boxHeight - total) * fy;
    const float ascent = std::round(setting.font->atlas->ascent() * setting.scale);
    const bool overflows = setting.width > boxWidth + 0.5f || total > boxHeight + 0.5f;
    if (overflows) drawList.PushClipRect({box.x0, box.y0}, {box.x1, box.y1}, /*intersect_with_current_clip_rect=*/true);
    float lineTop = top;
    for (const Text::Line& line : layout.lines) {
        // Aligned line by line, so the short lines of a centred text are centred too.
        const float penX = std::round(box.x0 + (boxWidth - LineWidth(text, line, setting)) * fx);
        // The step is whole, so rounding each line's top keeps the distances between lines equal
        // even when the first top is a fraction.
        PaintLine(text, line, setting, penX, std::round(lineTop) + ascent, alpha, drawList);
        lineTop += step;
    }
    if (overflows) drawList.PopClipRect();
}

// Draws one stretch in one colour from a pen it does not hand back; callers advance by the rounded
// width themselves. A fully transparent colour returns before the texture is pushed, so push and
// pop stay paired.
void UiTextPainter::PaintGlyphs(std::string_view text, const Setting& setting, float penX, float baseline, ImU32 colour,
                                ImDrawList& drawList) const {
    if ((colour & IM_COL32_A_MASK) == 0) return;
    const float k = setting.scale;
    drawList.PushTextureID(setting.font->texture);
    setting.font->atlas->Layout(text, [&](const FontAtlas::Glyph& glyph, float pen) {
        if (glyph.x1 <= glyph.x0) return; // a space
        // Each glyph starts on a whole pixel: its coverage lands on the screen's pixels as rasterised.
        const float x = penX + std::round(pen * k);
        // Six indices and four vertices are what PrimRectUV writes for a rectangle. The
        // reservation comes after the test for spaces, because reserved room that is not written
        // would leave garbage in the buffers.
        drawList.PrimReserve(6, 4);
        drawList.PrimRectUV({x + glyph.x0 * k, baseline + glyph.y0 * k}, {x + glyph.x1 * k, baseline + glyph.y1 * k},
                            {glyph.u0, glyph.v0}, {glyph.u1, glyph.v1}, colour);
    });
    drawList.PopTextureID();
}

} // namespace engine::desktop
