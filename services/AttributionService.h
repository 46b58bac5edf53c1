#pragma once

#include "engine/core/Component.h"

// The attribution service, started with its settings.
class AttributionService : public engine::Component {
public:
    void StartService();
};
