#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The active slot and court seating.
class GameplayManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
