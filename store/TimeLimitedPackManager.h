#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The time-limited pack offer. A stand-in until the offer is built: its start-up steps only mark
// themselves on the call trace.
class TimeLimitedPackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void InitAfterRemoteConnected();
};
