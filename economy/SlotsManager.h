#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Seating players in court slots and slot unlocks.
class SlotsManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
