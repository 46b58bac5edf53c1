#pragma once

#include "engine/desktop/InlineSpriteSheet.h"
#include "engine/desktop/UiFontTextures.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string_view>
#include <vector>

struct ImDrawList;

namespace engine::desktop {

// Sets a UI text in type: its runs on one line from the glyph atlas of its face at the pixel size
// it is shown at (so a resized window re-rasterises rather than scales), aligned in its rect,
// with the inline sprites as images of the line's height, and the text's outline a pixel around
// its glyphs when it has one. Glyphs sit on whole pixels, so that their anti-aliased edges stay
// sharp. A line too wide shrinks as far as the text allows and is then cut at its rect. A wrapping
// text is drawn in the lines it broke itself into, measured in the same type.
class UiTextPainter {
public:
    struct Box {
        float x0, y0, x1, y1; // draw-list pixels, top left to bottom right
    };

    UiTextPainter(FontLibrary& library, UiTextures& textures);
    ~UiTextPainter();
    UiTextPainter(const UiTextPainter&) = delete;
    UiTextPainter& operator=(const UiTextPainter&) = delete;

    void SetSprites(std::shared_ptr<const InlineSpriteSheet> sprites);

    // pixelSize: the text's size on the screen (its font size times the canvas scale).
    void Paint(const Text& text, Box box, float pixelSize, float alpha, ImDrawList& drawList);
    void EndFrame() { fonts_.EndFrame(); }

    const UiFontTextures& fonts() const { return fonts_; }

private:
    struct SpriteTexture {
        const InlineSpriteSheet::Sprite* sprite;
        ImTextureID texture;
    };
    // The line's metrics at one size: the font (null when its face is unusable), the size drawn,
    // the share the atlas is scaled by (1 unless the size is beyond what atlases are made at).
    struct Setting {
        const UiFontTextures::Font* font = nullptr;
        float size = 0, scale = 1, width = 0;
    };

    Setting Set(const Text& text, float pixelSize);
    // A wrapped text: its lines as the text laid them out, each aligned in the box.
    void PaintWrapped(const Text& text, Box box, float pixelSize, float alpha, ImDrawList& drawList);
    Setting SetLines(const Text& text, const Text::Layout& layout, float pixelSize);
    float LineWidth(const Text& text, const Text::Line& line, const Setting& setting);
    void PaintLine(const Text& text, const Text::Line& line, const Setting& setting, float penX, float baseline,
                   float alpha, ImDrawList& drawList);
    float SpriteWidth(int index, float lineHeight);
    const SpriteTexture* SpriteOf(int index);
    void PaintGlyphs(std::string_view text, const Setting& setting, float penX, float baseline, unsigned colour,
                     ImDrawList& drawList) const;

    UiTextures& textures_;
    UiFontTextures fonts_;
    std::shared_ptr<const InlineSpriteSheet> sprites_;
    std::vector<SpriteTexture> spriteTextures_;
    std::vector<int> missingSprites_; // said once each
};

} // namespace engine::desktop
