#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ContentSizeFitter::ContentSizeFitter() { all_.push_back(this); }
ContentSizeFitter::~ContentSizeFitter() { std::erase(all_, this); }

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
