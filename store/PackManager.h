#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Card pack values from remote configuration.
class PackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
