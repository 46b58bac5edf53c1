#include "engine/desktop/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

constexpr float kPanelRounding = 12; // canvas units

ImU32 Colour(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// The draw list's y runs down from the top of the screen.
ImVec2 ToDrawList(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

struct Corners {
    ImVec2 p[4]; // bottom left, bottom right, top right, top left of the rectangle
};

Corners CornersOf(const RectTransform& rt, float fill = 1) {
    const Rect r = rt.rect();
    const float right = r.x + r.width * fill;
    return {{ToDrawList(rt.LocalToScreen({r.x, r.y})), ToDrawList(rt.LocalToScreen({right, r.y})),
             ToDrawList(rt.LocalToScreen({right, r.y + r.height})), ToDrawList(rt.LocalToScreen({r.x, r.y + r.height}))}};
}

bool AxisAligned(const Corners& c) {
    return std::fabs(c.p[0].y - c.p[1].y) < 0.01f && std::fabs(c.p[0].x - c.p[3].x) < 0.01f;
}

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

float GroupAlpha(const GameObject& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    return group && group->enabled() ? group->alpha : 1;
}

void PushMask(const GameObject& node, ImDrawList& drawList) {
    const auto* rt = node.GetComponent<RectTransform>();
    const Corners c = CornersOf(*rt);
    drawList.PushClipRect(Min(c), Max(c), /*intersect_with_current_clip_rect=*/true);
}

bool HasMask(const GameObject& node) {
    const auto* mask = node.GetComponent<Mask>();
    return mask && mask->enabled() && node.GetComponent<RectTransform>();
}

} // namespace

void UiPainter::Paint(const Scene& scene, ImDrawList& drawList) {
    CanvasOrder::CollectShown(scene, canvases_);
    for (Canvas* canvas : canvases_) {
        const GameObject& node = canvas->gameObject();
        const float alpha = node.parent() ? CanvasGroup::AlphaAt(*node.parent()) : 1;
        const int pushed = PushAncestorMasks(node.parent(), drawList);
        PaintNode(node, drawList, alpha, /*entry=*/true);
        for (int i = 0; i < pushed; ++i) drawList.PopClipRect();
    }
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
    if (!entry)
        if (const auto* nested = node.GetComponent<Canvas>())
            if (CanvasOrder::SortsAlone(*nested) || !nested->enabled()) return; // its own place, or hidden
    alpha *= GroupAlpha(node);
    if (alpha <= 0) return;

    const auto* mask = node.GetComponent<Mask>();
    const bool masks = HasMask(node);
    const bool drawsOwnGraphic = !masks || mask->showMaskGraphic;
    if (drawsOwnGraphic)
        for (const auto& c : node.components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get()))
                PaintImage(*image, drawList, alpha);
            else if (const auto* text = dynamic_cast<const Text*>(c.get()))
                PaintText(*text, drawList, alpha);
        }
    if (masks) PushMask(node, drawList);
    for (const GameObject* child : node.children()) PaintNode(*child, drawList, alpha, false);
    if (masks) drawList.PopClipRect();
}

void UiPainter::PaintImage(const Image& image, ImDrawList& drawList, float alpha) {
    const RectTransform* rt = image.rectTransform();
    if (!rt || image.fillAmount() <= 0) return;
    const Corners c = CornersOf(*rt, image.fillAmount());
    const ImU32 colour = Colour(image.color, alpha);
    if (!AxisAligned(c)) {
        drawList.AddQuadFilled(c.p[0], c.p[1], c.p[2], c.p[3], colour);
        return;
    }
    const ImVec2 lo = Min(c), hi = Max(c);
    if (image.sprite == "Circle") {
        const ImVec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        drawList.AddCircleFilled(centre, std::min(hi.x - lo.x, hi.y - lo.y) / 2, colour);
    } else if (image.sprite == "Rounded") {
        const float rounding = std::min({kPanelRounding * ScaleOf(*rt), (hi.x - lo.x) / 2, (hi.y - lo.y) / 2});
        drawList.AddRectFilled(lo, hi, colour, rounding);
    } else {
        drawList.AddRectFilled(lo, hi, colour);
    }
}

ImFont* UiPainter::Font() const { return font_ ? font_ : ImGui::GetFont(); }

float UiPainter::RunWidth(const TextRun& run, float size) const {
    if (run.kind == TextRun::Kind::Sprite) return size;
    const char* begin = run.text.data();
    return Font()->CalcTextSizeA(size, FLT_MAX, 0, begin, begin + run.text.size()).x;
}

void UiPainter::PaintText(const Text& text, ImDrawList& drawList, float alpha) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.runs().empty()) return;
    const float size = text.fontSize * ScaleOf(*rt);
    float width = 0;
    for (const TextRun& run : text.runs()) width += RunWidth(run, size);

    const Corners c = CornersOf(*rt);
    const ImVec2 lo = Min(c), hi = Max(c);
    const int a = static_cast<int>(text.alignment);
    const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f; // upper left is 0, 0
    ImVec2 pen{lo.x + (hi.x - lo.x - width) * fx, lo.y + (hi.y - lo.y - size) * fy};
    ImFont* font = Font();
    for (const TextRun& run : text.runs()) {
        const float w = RunWidth(run, size);
        if (run.kind == TextRun::Kind::Sprite) {
            PaintSprite(run.sprite, {pen.x, pen.y, pen.x + w, pen.y + size}, drawList, alpha);
        } else {
            const char* begin = run.text.data();
            drawList.AddText(font, size, pen, Colour(run.color, alpha), begin, begin + run.text.size());
        }
        pen.x += w;
    }
}

// The inline icons of price and reward texts, drawn as shapes in a square of the text's size.
void UiPainter::PaintSprite(int sprite, Box b, ImDrawList& drawList, float alpha) {
    const float s = b.x1 - b.x0, inset = s * 0.1f;
    const ImVec2 lo{b.x0 + inset, b.y0 + inset}, hi{b.x1 - inset, b.y1 - inset};
    const ImVec2 centre{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    switch (sprite) {
    case 0: // gold: a coin
        drawList.AddCircleFilled(centre, s * 0.4f, Colour({1, 0.8f, 0.1f, 1}, alpha));
        drawList.AddCircle(centre, s * 0.28f, Colour({0.75f, 0.5f, 0.05f, 1}, alpha), 0, s * 0.06f);
        break;
    case 1: // cash: a green note
        drawList.AddRectFilled({lo.x, centre.y - s * 0.22f}, {hi.x, centre.y + s * 0.22f},
                               Colour({0.2f, 0.7f, 0.3f, 1}, alpha), s * 0.06f);
        drawList.AddCircleFilled(centre, s * 0.12f, Colour({0.75f, 0.95f, 0.75f, 1}, alpha));
        break;
    case 2: // video: a red screen with a play mark
        drawList.AddRectFilled({lo.x, lo.y + s * 0.1f}, {hi.x, hi.y - s * 0.1f}, Colour({0.85f, 0.2f, 0.2f, 1}, alpha),
                               s * 0.1f);
        drawList.AddTriangleFilled({centre.x - s * 0.12f, centre.y - s * 0.16f},
                                   {centre.x - s * 0.12f, centre.y + s * 0.16f}, {centre.x + s * 0.18f, centre.y},
                                   Colour({1, 1, 1, 1}, alpha));
        break;
    case 6: // card: a blue card with a light edge
        drawList.AddRectFilled({centre.x - s * 0.28f, lo.y}, {centre.x + s * 0.28f, hi.y},
                               Colour({0.25f, 0.45f, 0.95f, 1}, alpha), s * 0.06f);
        drawList.AddRect({centre.x - s * 0.28f, lo.y}, {centre.x + s * 0.28f, hi.y}, Colour({0.9f, 0.95f, 1, 1}, alpha),
                         s * 0.06f, 0, s * 0.05f);
        break;
    default:
        drawList.AddCircleFilled(centre, s * 0.3f, Colour({0.6f, 0.6f, 0.6f, 1}, alpha));
        break;
    }
}

} // namespace engine
