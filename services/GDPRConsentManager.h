#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The privacy-consent flow. A stand-in until a consent service is connected: its start step only
// marks itself on the call trace. The UI takes that step in its late start-up.
class GDPRConsentManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
