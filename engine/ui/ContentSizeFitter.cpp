#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const LayoutSizes s = LayoutSizesOf(gameObject(), axis);
        rt->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), mode == FitMode::MinSize ? s.min : s.preferred);
    }
}

} // namespace engine
