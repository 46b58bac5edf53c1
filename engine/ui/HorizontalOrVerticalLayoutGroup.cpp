#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const GameObject& child, int axis) const {
    LayoutSizes s;
    if (Controls(axis)) {
        s = LayoutSizesOf(child, axis);
    } else {
        s.min = s.preferred = child.GetComponent<RectTransform>()->size()[axis];
        s.flexible = LayoutSizesOf(child, axis).flexible;
    }
    if (ForceExpands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateSizes() {
    for (int axis = 0; axis < 2; ++axis) {
        LayoutSizes total;
        int n = 0;
        for (const GameObject* child : gameObject().children()) {
            if (!TakesPartInLayout(*child)) continue;
            const LayoutSizes s = ChildSizes(*child, axis);
            if (axis == axis_) {
                total.min += s.min;
                total.preferred += s.preferred;
                total.flexible += s.flexible;
            } else {
                total.min = std::max(total.min, s.min);
                total.preferred = std::max(total.preferred, s.preferred);
                total.flexible = std::max(total.flexible, s.flexible);
            }
            ++n;
        }
        if (axis == axis_ && n > 1) {
            total.min += spacing * (n - 1);
            total.preferred += spacing * (n - 1);
        }
        total.min += PaddingTotal(axis);
        total.preferred += PaddingTotal(axis);
        sizes_[axis] = total;
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    if (!OwnRect()) return;
    ArrangeAlong();
    ArrangeAcross();
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong() {
    const int axis = axis_;
    const float available = OwnRect()->size()[axis];
    const LayoutSizes total = sizes_[axis];
    // Between min and preferred, every child grows by the same share of its own range.
    const float towardsPreferred =
        total.preferred > total.min ? std::clamp((available - total.min) / (total.preferred - total.min), 0.0f, 1.0f) : 1;
    const float surplus = available - total.preferred;
    const float perFlexible = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;

    float position = PaddingBefore(axis);
    if (perFlexible == 0 && surplus > 0) position += surplus * AlignmentFraction(axis);

    for (GameObject* child : gameObject().children()) {
        if (!TakesPartInLayout(*child)) continue;
        auto& rt = *child->GetComponent<RectTransform>();
        const LayoutSizes s = ChildSizes(*child, axis);
        const float slot = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (Controls(axis)) {
            PlaceChildAlongAxis(rt, axis, position, slot);
        } else {
            const float own = rt.size()[axis];
            PlaceChildAlongAxis(rt, axis, position + (slot - own) * AlignmentFraction(axis), own);
        }
        position += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross() {
    const int axis = 1 - axis_;
    const float available = OwnRect()->size()[axis] - PaddingTotal(axis);
    for (GameObject* child : gameObject().children()) {
        if (!TakesPartInLayout(*child)) continue;
        auto& rt = *child->GetComponent<RectTransform>();
        float size = rt.size()[axis];
        if (Controls(axis)) {
            const LayoutSizes s = ChildSizes(*child, axis);
            const float upper = s.flexible > 0 ? available : s.preferred;
            size = std::max(s.min, std::min(available, upper));
        }
        PlaceChildAlongAxis(rt, axis, PaddingBefore(axis) + (available - size) * AlignmentFraction(axis), size);
    }
}

} // namespace engine
