#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the controls: they act only while interactable, enabled, on an active node and not
// under a canvas group that is not interactable.
class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
};

} // namespace engine
