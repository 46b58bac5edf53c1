#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The 48-hour special player offer. A stand-in until the offer is built: its start-up steps only
// mark themselves on the call trace.
class SpecialTimeLimitedPlayerOfferManager : public engine::Component {
public:
    void InitAwake(ReferenceManager& referenceManager);
    void InitStart();
};
