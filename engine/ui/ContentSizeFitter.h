#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its own node to the min or preferred size of the layout on the node (its layout group
// and layout element), per axis; the anchors stay.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

} // namespace engine
