#pragma once

#include "engine/ui/Graphic.h"

#include <algorithm>
#include <string>

namespace engine {

// A sprite (by name; empty draws a plain rectangle of the colour) filling the node's rectangle.
class Image : public Graphic {
public:
    std::string sprite;
    // Material by name; empty is the default one.
    std::string material;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1;
};

} // namespace engine
