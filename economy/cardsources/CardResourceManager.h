#pragma once

#include "economy/cardsources/ICardResource.h"
#include "engine/core/Component.h"

#include <functional>
#include <vector>

class Card_Base_SO;
class ReferenceManager;

// Answers the card-source popup: the store items and then the milestone level-up packs that can
// give a card. Missions also give cards but are not listed.
class CardResourceManager : public engine::Component {
public:
    // One kind of card source, asked afresh at every query, in the order the sources are listed.
    using CardResourceList = std::function<std::vector<ICardResource*>()>;

    void Init(ReferenceManager& referenceManager);

    // The store manager registers its items, in the store's order; a new registration replaces
    // the old one.
    void SetStoreItems(CardResourceList storeItems);
    // The pack catalogue registers its milestone level-up packs, in catalogue order.
    void SetMilestonePacks(CardResourceList milestonePacks);

    // The store items, then the milestone packs, whose possible cards hold this very card
    // definition; each source at most once. Empty when none can give it.
    std::vector<ICardResource*> GetCardResources(const Card_Base_SO* card) const;

private:
    CardResourceList storeItems;
    CardResourceList milestonePacks;
};
