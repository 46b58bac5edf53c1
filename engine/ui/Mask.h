#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its subtree to its own rectangle: drawing, and hit testing, which only reaches the nodes
// below where the pointer is inside the mask.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

} // namespace engine
