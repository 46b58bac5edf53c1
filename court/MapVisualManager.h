#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Court upgrade visuals.
class MapVisualManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
