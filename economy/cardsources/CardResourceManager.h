#pragma once

#include "economy/cardsources/ICardResource.h"
#include "engine/core/Component.h"

#include <vector>

class Card_Base_SO;
class ReferenceManager;

// Answers the card-source popup: the store items and then the milestone level-up packs that can
// give a card (both kinds of CardSources). Missions also give cards but are not listed.
class CardResourceManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);

    // The store items, then the milestone packs, whose possible cards hold this very card
    // definition; each source at most once. Empty when none can give it.
    std::vector<ICardResource*> GetCardResources(const Card_Base_SO* card) const;
};
