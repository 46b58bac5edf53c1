#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The no-ads offer. A stand-in until the offer is built: its start-up step only marks itself on
// the call trace.
class NoAdsOfferManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
