#pragma once

namespace engine {

class GameObject;
class RectTransform;

// The sizes a node offers a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// The node's sizes along axis (0 horizontal, 1 vertical): from its enabled layout group, then
// overridden by its enabled LayoutElement's set values.
LayoutSizes LayoutSizesOf(const GameObject& node, int axis);

// Whether a layout group places this child: active, with a rect, not ignoring layout.
bool TakesPartInLayout(const GameObject& child);

// Places child with its top-left corner at (x, y) below the top-left of the parent's rectangle
// (y downwards), with the given size along axis; anchors go to the parent's top left.
void PlaceChildAlongAxis(RectTransform& child, int axis, float position, float size);

} // namespace engine
