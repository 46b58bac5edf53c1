#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

// The places of a court scene's five slots: position i is the slot with index i (the middle slot is 2).
class MapSlotPositionsHolder : public engine::Component {
public:
    std::vector<engine::GameObject*> slotPositions;

    // Hands the places over to their listeners (when the court scene starts).
    void Init();
};
