#pragma once

// ResourceLocationType, what kind of card source a pack is, lives with ICardResource.
#include "economy/cardsources/ICardResource.h"

// The kinds of pack; level-up kinds report their own member.
enum class PackTypes : int {
    Random_Pack = 0,
    LEVEL_UP_PACK = 1,
    LiveOps_Pack = 2,
    Random_GuaranteedInX_Pack = 3,
    Featured_Pack = 4,
    LEVEL_UP_PACK_RANDOM = 5,
    LEVEL_UP_PACK_GUARANTEED = 6,
    LEVEL_UP_PACK_FEATURED = 7,
    LEVEL_UP_PACK_CURRENCY = 8,
};

// The groups of the pack catalogue.
enum class PackCategory : int { MILESTONE = 0, STORE = 1, OTHER = 2 };
