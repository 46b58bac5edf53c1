#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The store items and fronts. A stand-in until the store is built: its start-up step only marks
// itself on the call trace, and it gives the card sources no store item (StoreCardSources).
class StoreManager : public engine::Component {
public:
    void InitAwake(ReferenceManager& referenceManager);
};
