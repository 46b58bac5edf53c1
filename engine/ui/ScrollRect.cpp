#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Extents(int axis, float& contentMin, float& contentMax, float& viewMin, float& viewMax) const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return false;
    const Rect cr = c->rect();
    const Vector2 lo = v->CanvasToLocal(c->LocalToCanvas({cr.x, cr.y}));
    const Vector2 hi = v->CanvasToLocal(c->LocalToCanvas({cr.x + cr.width, cr.y + cr.height}));
    contentMin = std::min(lo[axis], hi[axis]);
    contentMax = std::max(lo[axis], hi[axis]);
    const Rect vr = v->rect();
    viewMin = axis == 0 ? vr.x : vr.y;
    viewMax = viewMin + (axis == 0 ? vr.width : vr.height);
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float cmin, cmax, vmin, vmax;
        if (!Extents(axis, cmin, cmax, vmin, vmax)) return {};
        const float room = (cmax - cmin) - (vmax - vmin);
        result[axis] = room > 0 ? std::clamp((vmin - cmin) / room, 0.0f, 1.0f) : (axis == 0 ? 0.0f : 1.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    for (int axis = 0; axis < 2; ++axis) {
        float cmin, cmax, vmin, vmax;
        if (!Extents(axis, cmin, cmax, vmin, vmax)) return;
        const float room = (cmax - cmin) - (vmax - vmin);
        if (room <= 0) continue;
        const float wantedMin = vmin - std::clamp(position[axis], 0.0f, 1.0f) * room;
        c->anchoredPosition[axis] += wantedMin - cmin;
    }
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    for (int axis = 0; axis < 2; ++axis) {
        float cmin, cmax, vmin, vmax;
        if (!Extents(axis, cmin, cmax, vmin, vmax)) return;
        float shift = 0;
        if (cmax - cmin <= vmax - vmin)
            shift = axis == 0 ? vmin - cmin : vmax - cmax; // short content rests at the left or the top
        else if (cmin > vmin)
            shift = vmin - cmin;
        else if (cmax < vmax)
            shift = vmax - cmax;
        c->anchoredPosition[axis] += shift;
    }
}

ScrollRect* ScrollRect::EnclosingScrollRect() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const Vector2 moved = data.position - data.pressPosition;
    const bool alongX = std::fabs(moved.x) > std::fabs(moved.y);
    const bool mine = alongX ? horizontal : vertical;
    if (!mine)
        if (ScrollRect* outer = EnclosingScrollRect(); outer && (alongX ? outer->horizontal : outer->vertical)) {
            handedTo_ = outer;
            outer->OnBeginDrag(data);
            return;
        }
    RectTransform* c = content.Get();
    if (!c) return;
    dragStartContent_ = c->anchoredPosition;
    dragStartPointer_ = data.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (ScrollRect* outer = handedTo_.Get()) {
        outer->OnDrag(data);
        return;
    }
    RectTransform* c = content.Get();
    if (!c) return;
    const float k = c->canvas() ? c->canvas()->scaleFactor() : 1;
    const Vector2 moved = (data.position - dragStartPointer_) / (k > 0 ? k : 1);
    const Vector2 before = c->anchoredPosition;
    if (horizontal) c->anchoredPosition.x = dragStartContent_.x + moved.x;
    if (vertical) c->anchoredPosition.y = dragStartContent_.y + moved.y;
    Clamp();
    if (c->anchoredPosition != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (ScrollRect* outer = handedTo_.Get()) {
        handedTo_ = {};
        outer->OnEndDrag(data);
    }
}

} // namespace engine
