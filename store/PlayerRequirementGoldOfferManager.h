#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The gold offer for a court requirement.
class PlayerRequirementGoldOfferManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
