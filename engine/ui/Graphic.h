#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Something drawn in a UI node's rectangle. Only graphics with raycastTarget take pointer hits.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

} // namespace engine
