/*
 * Routes each drag of a nested scroll view as a whole: the begin call picks the outer or the inner
 * view, and the drag and end calls follow that choice through a shared flag.
 */
#include "ui/shell/widgets/ScrollViews.h"

#include "engine/core/GameObject.h"

#include <cmath>

void InverseVerticalScrollRect::OnEnable() {
    if (auto* scrollRect = gameObject().GetComponent<engine::ScrollRect>()) scrollRect->SetNormalizedPosition({0, 0});
}

void NestedScrollView::OnBeginDrag(engine::PointerEventData& data) {
    engine::ScrollRect* outer = mOutterScroll.Get();
    const engine::Vector2 moved = data.position - data.pressPosition;
    // A move of (3, -8) goes to the outer view, as 8 > 3; a tie such as (5, 5) stays with this
    // one.
    if (outer && std::fabs(moved.y) > std::fabs(moved.x)) {
        draggingSide = true;
        outer->OnBeginDrag(data);
        return;
    }
    engine::ScrollRect::OnBeginDrag(data);
}

void NestedScrollView::OnDrag(engine::PointerEventData& data) {
    if (engine::ScrollRect* outer = mOutterScroll.Get(); draggingSide && outer) {
        outer->OnDrag(data);
        return;
    }
    engine::ScrollRect::OnDrag(data);
}

void NestedScrollView::OnEndDrag(engine::PointerEventData& data) {
    if (draggingSide) {
        // Cleared before the outer view is looked up, so the flag doesn't outlast the drag even if
        // that view is gone.
        draggingSide = false;
        if (engine::ScrollRect* outer = mOutterScroll.Get()) outer->OnEndDrag(data);
        return;
    }
    engine::ScrollRect::OnEndDrag(data);
}

void NestedScrollViewInner::Start() {
    if (NestedScrollView* nested = mScrollTest.Get()) nested->mOutterScroll = gameObject().GetComponent<engine::ScrollRect>();
}
