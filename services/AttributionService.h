#pragma once

#include "engine/core/Component.h"

// The attribution service, started with its settings. A stand-in until an attribution service is
// connected: its start only marks itself on the call trace.
class AttributionService : public engine::Component {
public:
    void StartService();
};
