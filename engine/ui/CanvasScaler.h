#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

namespace engine {

// Scales a root canvas so that its reference resolution fits the screen: the scale factor blends
// (geometrically) the width ratio and the height ratio by matchWidthOrHeight (0 width, 1 height).
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(Vector2 screenPixels) const;
};

} // namespace engine
