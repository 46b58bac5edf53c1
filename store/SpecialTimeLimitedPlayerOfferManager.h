#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The 48-hour special player offer.
class SpecialTimeLimitedPlayerOfferManager : public engine::Component {
public:
    void InitAwake(ReferenceManager& referenceManager);
    void InitStart();
};
