#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// The no-ads offer.
class NoAdsOfferManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
