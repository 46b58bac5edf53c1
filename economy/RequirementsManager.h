#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Court unlock requirements.
class RequirementsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
