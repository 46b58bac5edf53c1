#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The freestyle mini-game meter. A stand-in until the freestyle is built: its start-up step only
// marks itself on the call trace.
class FreeStyleManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
