#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Real-money store products.
class InAppManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
