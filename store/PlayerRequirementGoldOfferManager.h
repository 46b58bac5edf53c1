#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The gold offer for a court requirement. A stand-in until the offer is built: its start-up step
// only marks itself on the call trace.
class PlayerRequirementGoldOfferManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
