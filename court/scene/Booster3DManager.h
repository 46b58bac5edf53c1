#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Booster props on the court.
class Booster3DManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
