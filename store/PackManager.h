#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Card pack values from remote configuration. A stand-in until the packs are built: its start-up
// step only marks itself on the call trace.
class PackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
