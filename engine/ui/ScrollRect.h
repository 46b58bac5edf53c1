#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: dragging moves the content inside the viewport (its own rectangle unless set)
// along the allowed axes, kept inside the viewport's edges. When a drag starts mostly along an
// axis this view does not scroll but an enclosing scroll view does, the whole drag is handed to
// that one, so a horizontal strip inside a vertical list still scrolls the list.
class ScrollRect : public Component, public DragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Hears every move of the content, with the new normalised position.
    ControlEvent<Vector2> onValueChanged;

    // 0 to 1 per axis: x from the left edge, y from the bottom edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* ViewRect() const;
    // Content's extent along axis in the viewport's space, and the viewport's own.
    bool Extents(int axis, float& contentMin, float& contentMax, float& viewMin, float& viewMax) const;
    void Clamp();
    ScrollRect* EnclosingScrollRect() const;

    Handle<ScrollRect> handedTo_; // the enclosing view that took this drag
    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
};

} // namespace engine
