/*
 * Walks the shown canvases once per Paint and turns their nodes into draw-list shapes. PaintNode
 * carries the alpha down the tree: a node's own graphics come first, then its children, so
 * children lie on top. Clip rectangles follow the same nesting, and each push is matched by a pop.
 * The textures and the text painter are made when something first needs them, and a failure to
 * make them is remembered, so shapes are still drawn while texts and pictures are left out.
 */
#include "engine/desktop/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/desktop/GlUiTextures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kPanelRounding = 12; // canvas units

ImU32 Colour(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// The draw list's y runs down from the top of the screen.
ImVec2 ToDrawList(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

// In draw-list coordinates, so the bottom corners of an upright rectangle have the larger y.
struct Corners {
    ImVec2 p[4]; // bottom left, bottom right, top right, top left of the rectangle
};

// Fill shortens the rectangle from its right edge: 200 units wide at 0.25 leaves the 50 on the
// left. The cut is made in local space, so it turns with the rectangle.
Corners CornersOf(const RectTransform& rt, float fill = 1) {
    const Rect r = rt.rect();
    const float right = r.x + r.width * fill;
    return {{ToDrawList(rt.LocalToScreen({r.x, r.y})), ToDrawList(rt.LocalToScreen({right, r.y})),
             ToDrawList(rt.LocalToScreen({right, r.y + r.height})), ToDrawList(rt.LocalToScreen({r.x, r.y + r.height}))}};
}

// One horizontal and one vertical edge are enough, since the corners come from a rectangle. The
// hundredth of a pixel absorbs rounding in the transforms.
bool AxisAligned(const Corners& c) {
    return std::fabs(c.p[0].y - c.p[1].y) < 0.01f && std::fabs(c.p[0].x - c.p[3].x) < 0.01f;
}

// Takes the smallest of all four corners, as a half turn or a negative scale changes which corner
// is top left.
ImVec2 Min(const Corners& c) {
    return {std::min({c.p[0].x, c.p[1].x, c.p[2].x, c.p[3].x}), std::min({c.p[0].y, c.p[1].y, c.p[2].y, c.p[3].y})};
}
ImVec2 Max(const Corners& c) {
    return {std::max({c.p[0].x, c.p[1].x, c.p[2].x, c.p[3].x}), std::max({c.p[0].y, c.p[1].y, c.p[2].y, c.p[3].y})};
}

float ScaleOf(const RectTransform& rt) {
    const Canvas* canvas = rt.canvas();
    return canvas ? canvas->scaleFactor() : 1;
}

// The node's own factor only; the groups above it are already in the alpha handed down.
float GroupAlpha(const GameObject& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    return group && group->enabled() ? group->alpha : 1;
}

// Needs a RectTransform on the node, which HasMask has checked. A turned mask clips to the upright
// box around it.
void PushMask(const GameObject& node, ImDrawList& drawList) {
    const auto* rt = node.GetComponent<RectTransform>();
    const Corners c = CornersOf(*rt);
    drawList.PushClipRect(Min(c), Max(c), /*intersect_with_current_clip_rect=*/true);
}

// Only a button's own flag counts: a canvas group that holds presses while a panel opens does not
// grey the whole panel.
bool IsUnpressableButton(const GameObject& node) {
    const auto* button = node.GetComponent<Button>();
    return button && button->enabled() && !button->interactable;
}

bool HasMask(const GameObject& node) {
    const auto* mask = node.GetComponent<Mask>();
    return mask && mask->enabled() && node.GetComponent<RectTransform>();
}

} // namespace

UiPainter::UiPainter() : fonts_(desktop::FontLibrary::Shared()), textures_(nullptr) {}

UiPainter::UiPainter(desktop::FontLibrary& fonts, desktop::UiTextures& textures) : fonts_(fonts), textures_(&textures) {}

UiPainter::~UiPainter() = default;

void UiPainter::Paint(const Scene& scene, ImDrawList& drawList) {
    CanvasOrder::CollectShown(scene, canvases_);
    for (Canvas* canvas : canvases_) {
        const GameObject& node = canvas->gameObject();
        // Starts from the parent because PaintNode multiplies in the canvas's own group; starting
        // at the canvas would count that group twice.
        const float alpha = node.parent() ? CanvasGroup::AlphaAt(*node.parent()) : 1;
        // A canvas drawn in its own place is not reached through its ancestors, so their clips
        // have to be set up here and taken off again after it.
        const int pushed = PushAncestorMasks(node.parent(), drawList);
        PaintNode(node, drawList, alpha, /*entry=*/true);
        for (int i = 0; i < pushed; ++i) drawList.PopClipRect();
    }
    // There is no text painter until a text has needed one.
    if (text_) text_->EndFrame();
}

int UiPainter::PushAncestorMasks(const GameObject* node, ImDrawList& drawList) {
    if (!node) return 0;
    // Outermost first, so that each clip intersects with the ones above it.
    int pushed = PushAncestorMasks(node->parent(), drawList);
    if (HasMask(*node)) {
        PushMask(*node, drawList);
        ++pushed;
    }
    return pushed;
}

void UiPainter::PaintNode(const GameObject& node, ImDrawList& drawList, float alpha, bool entry) {
    if (!node.activeSelf()) return;
    // The entry node is exempt: it is the canvas being painted, and this test would skip one that
    // sorts alone.
    if (!entry)
        if (const auto* nested = node.GetComponent<Canvas>())
            if (CanvasOrder::SortsAlone(*nested) || !nested->enabled()) return; // its own place, or hidden
    alpha *= GroupAlpha(node);
    // Alpha only multiplies on the way down, so nothing below could be visible either.
    if (alpha <= 0) return;

    const auto* mask = node.GetComponent<Mask>();
    const bool masks = HasMask(node);
    // A mask may hide its own graphic and still clip its children. The null check on mask is
    // inside HasMask.
    const bool drawsOwnGraphic = !masks || mask->showMaskGraphic;
    const bool unpressable = IsUnpressableButton(node);
    // The button's images keep the full alpha, as they change colour instead. With the default
    // 0.6, a group alpha of 0.5 gives 0.3 for texts, raw images and children.
    const float contentAlpha = unpressable ? alpha * disabledLook_.contentAlpha : alpha;
    if (drawsOwnGraphic)
        for (const auto& c : node.components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get()))
                PaintImage(*image, drawList, alpha, unpressable);
            else if (const auto* raw = dynamic_cast<const RawImage*>(c.get()))
                PaintRawImage(*raw, drawList, contentAlpha);
            else if (const auto* text = dynamic_cast<const Text*>(c.get()))
                PaintText(*text, drawList, contentAlpha);
        }
    // Pushed after the node's own graphics, so that the mask clips only what is below the node.
    if (masks) PushMask(node, drawList);
    for (const GameObject* child : node.children()) PaintNode(*child, drawList, contentAlpha, false);
    if (masks) drawList.PopClipRect();
}

void UiPainter::PaintImage(const Image& image, ImDrawList& drawList, float alpha, bool disabledFace) {
    const RectTransform* rt = image.rectTransform();
    if (!rt || image.fillAmount() <= 0) return;
    const Corners c = CornersOf(*rt, image.fillAmount());
    // The grey replaces the colour but keeps the image's transparency, so a half transparent face
    // stays half transparent.
    const Color face = disabledFace ? Color{disabledLook_.face.r, disabledLook_.face.g, disabledLook_.face.b,
                                            image.color.a * disabledLook_.face.a}
                                    : image.color;
    const ImU32 colour = Colour(face, alpha);
    // The rounded, circle and picture calls take upright boxes only, so a turned image is a plain
    // quad whatever its sprite.
    if (!AxisAligned(c)) {
        drawList.AddQuadFilled(c.p[0], c.p[1], c.p[2], c.p[3], colour);
        return;
    }
    const ImVec2 lo = Min(c), hi = Max(c);
    if (image.sprite == "Circle") {
        const ImVec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        drawList.AddCircleFilled(centre, std::min(hi.x - lo.x, hi.y - lo.y) / 2, colour);
    } else if (image.sprite == "Rounded") {
        // Capped at half the shorter side, where the ends become half circles: at a scale of 2 the
        // rounding is 24 pixels, but a panel 30 high gets 15.
        const float rounding = std::min({kPanelRounding * ScaleOf(*rt), (hi.x - lo.x) / 2, (hi.y - lo.y) / 2});
        drawList.AddRectFilled(lo, hi, colour, rounding);
    } else if (ImTextureID picture = Picture(image)) {
        // The texture is cut at the fill amount like the rectangle, so a partly filled picture is
        // cropped and not squeezed.
        drawList.AddImage(picture, lo, hi, ImVec2(0, 0), ImVec2(image.fillAmount(), 1), colour);
    } else {
        drawList.AddRectFilled(lo, hi, colour);
    }
}

void UiPainter::PaintRawImage(const RawImage& image, ImDrawList& drawList, float alpha) {
    const RectTransform* rt = image.rectTransform();
    if (!rt || !image.texture || !renderTextures_) return;
    const ImTextureID picture = renderTextures_->Find(*image.texture);
    if (!picture) return;
    const Corners c = CornersOf(*rt);
    // The framebuffer's rows run from the bottom.
    drawList.AddImage(picture, Min(c), Max(c), ImVec2(0, 1), ImVec2(1, 0), Colour(image.color, alpha));
}

// Returns the store given at construction, or makes one in the current context. After a failure it
// returns null without trying again, which keeps the error to one line in the log.
desktop::UiTextures* UiPainter::Textures() {
    if (textures_ || noTextures_) return textures_;
    try {
        ownTextures_ = std::make_unique<desktop::GlUiTextures>();
    } catch (const std::runtime_error& error) {
        noTextures_ = true;
        Log::Error(std::string("texts and pictures in the window are not drawn: ") + error.what());
        return nullptr;
    }
    textures_ = ownTextures_.get();
    return textures_;
}

// The name is checked before the textures are asked for, so plain coloured images never cause them
// to be made. On 0 the caller falls back to a plain rectangle.
ImTextureID UiPainter::Picture(const Image& image) {
    if (!spriteImages_ || image.sprite.empty()) return 0;
    desktop::UiTextures* textures = Textures();
    return textures ? spriteImages_->Find(image.sprite, image.material, *textures) : 0;
}

// Replacing an earlier folder destroys its images and their textures; pictures are then read anew
// when next drawn.
void UiPainter::SetSpriteFolder(std::filesystem::path folder, std::string greyScaleMaterial) {
    spriteImages_ = std::make_unique<desktop::UiSpriteImages>(std::move(folder), std::move(greyScaleMaterial));
}

desktop::UiTextPainter* UiPainter::TextPainter() {
    if (text_ || noTextures_) return text_.get();
    if (!Textures()) return nullptr;
    text_ = std::make_unique<desktop::UiTextPainter>(fonts_, *textures_);
    text_->SetSprites(sprites_);
    return text_.get();
}

// Kept here as well, because the text painter may not exist yet; TextPainter passes the sheet on
// when it makes one.
void UiPainter::SetInlineSprites(std::shared_ptr<const desktop::InlineSpriteSheet> sprites) {
    sprites_ = std::move(sprites);
    if (text_) text_->SetSprites(sprites_);
}

void UiPainter::PaintText(const Text& text, ImDrawList& drawList, float alpha) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.runs().empty()) return;
    desktop::UiTextPainter* painter = TextPainter();
    if (!painter) return;
    const Corners c = CornersOf(*rt);
    const ImVec2 lo = Min(c), hi = Max(c);
    // The font size is in canvas units, and the scale makes it screen pixels, so glyphs are
    // rasterised at the size shown.
    painter->Paint(text, {lo.x, lo.y, hi.x, hi.y}, text.fontSize * ScaleOf(*rt), alpha, drawList);
}

} // namespace engine
