#pragma once

#include "engine/ui/RichText.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace engine {

class Canvas;
class GameObject;
class Image;
class Scene;
class Text;

// Draws the UI of a scene onto a Dear ImGui draw list: the shown canvases in sorting order, each
// tree in hierarchy order, with canvas groups' alpha and masks as clip rectangles. Images are
// rectangles (sprite "Rounded": a rounded panel, "Circle": a disc) filled to their fill amount
// from the left; texts are drawn run by run with the inline sprites as small coloured shapes
// (0 gold coin, 1 cash note, 2 video, 6 card). Screen pixels have their origin at the bottom
// left; the draw list's at the top left.
class UiPainter {
public:
    // font: the font texts are drawn with; none takes the draw list's current font.
    explicit UiPainter(ImFont* font = nullptr) : font_(font) {}

    void Paint(const Scene& scene, ImDrawList& drawList);

private:
    struct Box {
        float x0, y0, x1, y1; // draw-list pixels, top left to bottom right
    };

    void PaintNode(const GameObject& node, ImDrawList& drawList, float alpha, bool entry);
    void PaintImage(const Image& image, ImDrawList& drawList, float alpha);
    void PaintText(const Text& text, ImDrawList& drawList, float alpha);
    void PaintSprite(int sprite, Box box, ImDrawList& drawList, float alpha);
    // Pushes the clip rectangles of the masks on node and above it (for a canvas drawn in its own
    // place); returns how many.
    int PushAncestorMasks(const GameObject* node, ImDrawList& drawList);
    float RunWidth(const TextRun& run, float size) const;
    ImFont* Font() const;

    ImFont* font_;
    std::vector<Canvas*> canvases_; // reused every frame
};

} // namespace engine
