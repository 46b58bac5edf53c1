#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Booster cards owned and looted.
class BoosterCardsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
