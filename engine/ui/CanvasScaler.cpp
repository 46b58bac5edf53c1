#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace engine
