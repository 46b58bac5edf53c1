#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The time-limited pack offer.
class TimeLimitedPackManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void InitAfterRemoteConnected();
};
