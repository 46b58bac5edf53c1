#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Player level reads.
class PlayerLevelCalculatorManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
