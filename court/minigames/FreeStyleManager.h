#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The freestyle mini-game meter.
class FreeStyleManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
