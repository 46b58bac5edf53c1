#pragma once

#include "engine/core/Component.h"
#include "ui/shell/StartAfterServices.h"

class ReferenceManager;

// The privacy-consent flow. A stand-in until a consent service is connected: its start step only
// marks itself on the call trace. While it exists the UI takes that step (ConsentFlowStart).
class GDPRConsentManager : public engine::Component, public ConsentFlowStart {
public:
    void Init(ReferenceManager& referenceManager) override;

private:
    ConsentFlowStart::Installation installed_{this};
};
