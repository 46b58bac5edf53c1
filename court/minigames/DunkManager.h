#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The dunk mini-game meter. A stand-in until the dunk is built: its start-up step only marks
// itself on the call trace.
class DunkManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
