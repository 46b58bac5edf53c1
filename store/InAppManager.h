#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Real-money store products. A stand-in until a purchase service is connected: its start-up
// step only marks itself on the call trace.
class InAppManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
