#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::input {

// Marks a scene object (a court marker, a slot) that reacts to being picked by a finger. While
// disabled it cannot be selected.
class SelectableObject final : public Component {
public:
    Event<void(SelectableObject&)> onSelected;

    // Raises onSelected when enabled and active; true when it did.
    bool Select();
};

} // namespace engine::input
