#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The privacy-consent flow.
class GDPRConsentManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
