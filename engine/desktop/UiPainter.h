#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/InlineSpriteSheet.h"
#include "engine/desktop/RenderTextureTargets.h"
#include "engine/desktop/UiSpriteImages.h"
#include "engine/desktop/UiTextPainter.h"
#include "engine/desktop/UiTextures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct ImDrawList;

namespace engine {

class Canvas;
class GameObject;
class Image;
class RawImage;
class Scene;
class Text;

// Draws the UI of a scene onto a Dear ImGui draw list: the shown canvases in sorting order, each
// tree in hierarchy order, with canvas groups' alpha and masks as clip rectangles. Images are
// rectangles (sprite "Rounded": a rounded panel, "Circle": a disc) filled to their fill amount
// from the left; texts are set in TrueType at the size they are shown at, with their inline
// sprites from the sheet given (see desktop::UiTextPainter). Screen pixels have their origin at
// the bottom left; the draw list's at the top left. A button that cannot be pressed shows it: its
// own images take the disabled face colour and everything under it is dimmed.
class UiPainter {
public:
    struct DisabledLook {
        Color face{0.42f, 0.45f, 0.5f, 1}; // a neutral grey; its alpha is the image's own
        float contentAlpha = 0.6f;         // labels and icons on the face
    };

    // Draws in the window: the shared fonts, and textures made in the OpenGL context current at
    // the first Paint. Destroy it while that context lives.
    UiPainter();
    // Draws with these fonts into these textures (a test's, or another store's).
    UiPainter(desktop::FontLibrary& fonts, desktop::UiTextures& textures);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // The images of <sprite=N> tags; without a sheet their places stay empty.
    void SetInlineSprites(std::shared_ptr<const desktop::InlineSpriteSheet> sprites);
    // Where images find the pictures their sprites name (see desktop::UiSpriteImages); without a
    // folder every sprite but the two shapes is a plain rectangle.
    void SetSpriteFolder(std::filesystem::path folder, std::string greyScaleMaterial);
    // Where raw images find the pictures of their render textures (not owned); without it they
    // draw nothing.
    void SetRenderTextures(const desktop::RenderTextureTargets* targets) { renderTextures_ = targets; }
    void SetDisabledLook(DisabledLook look) { disabledLook_ = look; }

    void Paint(const Scene& scene, ImDrawList& drawList);

private:
    void PaintNode(const GameObject& node, ImDrawList& drawList, float alpha, bool entry);
    void PaintImage(const Image& image, ImDrawList& drawList, float alpha, bool disabledFace);
    void PaintRawImage(const RawImage& image, ImDrawList& drawList, float alpha);
    void PaintText(const Text& text, ImDrawList& drawList, float alpha);
    // Pushes the clip rectangles of the masks on node and above it (for a canvas drawn in its own
    // place); returns how many.
    int PushAncestorMasks(const GameObject* node, ImDrawList& drawList);
    // The text painter, made at the first Paint; null when the window's textures cannot be had.
    desktop::UiTextPainter* TextPainter();
    // The window's textures, made at the first need; null when they cannot be had.
    desktop::UiTextures* Textures();
    // The picture an image's sprite names, or 0.
    ImTextureID Picture(const Image& image);

    desktop::FontLibrary& fonts_;
    desktop::UiTextures* textures_;
    std::unique_ptr<desktop::UiTextures> ownTextures_;
    std::unique_ptr<desktop::UiTextPainter> text_; // after the textures: gives them back first
    std::unique_ptr<desktop::UiSpriteImages> spriteImages_; // likewise
    std::shared_ptr<const desktop::InlineSpriteSheet> sprites_;
    const desktop::RenderTextureTargets* renderTextures_ = nullptr;
    DisabledLook disabledLook_;
    bool noTextures_ = false; // said once
    std::vector<Canvas*> canvases_; // reused every frame
};

} // namespace engine
