#include "engine/ui/LayoutSizes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LayoutSizesOf(const GameObject& node, int axis) {
    LayoutSizes s;
    for (const auto& c : node.components())
        if (const auto* group = dynamic_cast<const LayoutGroup*>(c.get()); group && group->enabled()) {
            s = group->sizes(axis);
            break;
        }
    if (const auto* e = node.GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) s.min = min;
        if (preferred >= 0) s.preferred = preferred;
        if (flexible >= 0) s.flexible = flexible;
    }
    if (s.preferred < s.min) s.preferred = s.min;
    return s;
}

bool TakesPartInLayout(const GameObject& child) {
    if (!child.activeSelf() || !child.GetComponent<RectTransform>()) return false;
    const auto* e = child.GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

void PlaceChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (child.anchorMin != Vector2{0, 1} || child.anchorMax != Vector2{0, 1}) {
        const Vector2 current = child.size(); // keep the other axis as it is under the new anchors
        child.anchorMin = child.anchorMax = Vector2{0, 1};
        child.sizeDelta = current;
    }
    child.sizeDelta[axis] = size;
    if (axis == 0)
        child.anchoredPosition.x = position + size * child.pivot.x;
    else
        child.anchoredPosition.y = -position - size * (1 - child.pivot.y);
}

} // namespace engine
