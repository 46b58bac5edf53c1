#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The store items and fronts.
class StoreManager : public engine::Component {
public:
    void InitAwake(ReferenceManager& referenceManager);
};
