#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Where a card can be obtained.
class CardResourceManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
