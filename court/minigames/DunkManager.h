#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The dunk mini-game meter.
class DunkManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
