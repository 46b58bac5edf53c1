#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/ui/Vector2.h"

namespace engine {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI node, placed in its parent's rectangle by anchors (normalised points of
// the parent), a pivot (normalised point of its own), an anchored position (pivot from the anchor
// reference point) and a size delta (size beyond the anchors' span). Units are the canvas's
// reference units; the root canvas's rectangle is the screen divided by the canvas scale factor,
// with the origin at the bottom left and y up. Rotation (about z) and scale are the object's own
// localRotation and localScale.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    Vector2 size() const;
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    float rotationZ() const; // degrees
    void SetRotationZ(float degrees);

    // The pivot's position in the parent's space.
    Vector2 PositionInParent() const;
    Vector2 LocalToCanvas(Vector2 local) const;
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    // Screen pixels, origin at the bottom left; through the root canvas's scale factor.
    Vector2 LocalToScreen(Vector2 local) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // The pivot in screen pixels, and placing it there.
    Vector2 ScreenPosition() const { return LocalToScreen({}); }
    void SetScreenPosition(Vector2 screenPoint);
    // The centre of the rectangle in screen pixels.
    Vector2 ScreenCenter() const;

    // Sets the size along axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Changes the pivot without moving the rectangle.
    void SetPivotKeepingPosition(Vector2 newPivot);

private:
    // The root of a canvas tree: this object holds a canvas with no canvas above it, or has no parent rect.
    bool IsTreeRoot() const;
};

} // namespace engine
