#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes a node asks of the layout group it is in; a negative value leaves that size to the node.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

} // namespace engine
