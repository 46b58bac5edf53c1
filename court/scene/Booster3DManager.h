#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Booster props on the court. A stand-in until the props are built: its start-up step only marks
// itself on the call trace.
class Booster3DManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
