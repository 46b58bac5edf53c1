#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"

// A list that starts at its bottom: each time it is enabled its scroll view goes to position (0, 0).
class InverseVerticalScrollRect : public engine::Component {
public:
    void OnEnable() override;
};

// A scroll view inside another that hands every drag starting mostly upright to the outer view, for
// as long as that drag lasts; any other drag scrolls this view.
class NestedScrollView : public engine::ScrollRect {
public:
    engine::Handle<engine::ScrollRect> mOutterScroll;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    bool IsDraggingSide() const { return draggingSide; }

private:
    bool draggingSide = false;
};

// On the outer scroll view: tells the nested view which view encloses it.
class NestedScrollViewInner : public engine::Component {
public:
    engine::Handle<NestedScrollView> mScrollTest;

    void Start() override;
};
