#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

// Sizes its own node to the min or preferred size of the layout on the node (its layout group
// and layout element), per axis; the anchors stay.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

    // Every fitter in existence, in creation order (for the layout pass).
    static const std::vector<ContentSizeFitter*>& All() { return all_; }

private:
    static inline std::vector<ContentSizeFitter*> all_;
};

} // namespace engine
