#pragma once

class StoreItem;
class StorePrice;

// What a store front asks of the card that draws it. The store page puts a card of each front's
// kind on the front's object (or sets the front's card field); a front without a card draws nothing.

// The card of a pack front (daily, premium, featured).
class IPackStoreFrontCard {
public:
    virtual ~IPackStoreFrontCard() = default;
    virtual void InitAwake(StoreItem* storeItem) = 0;
    // First store visit: fill the card.
    virtual void InitStart() = 0;
    // Store shown or hidden (stock and attention badges).
    virtual void InitOnEnable() = 0;
    virtual void InitOnDisable() = 0;
};

// The card of a gold or cash pack front.
class ICurrencyStoreFrontCard {
public:
    virtual ~ICurrencyStoreFrontCard() = default;
    virtual void HideDealBadge() = 0;
    virtual void DealWithUI(StoreItem* storeItem) = 0;
    virtual void SetInfoText(StoreItem* storeItem) = 0;
};

// The card of a one-time purchase front (no-ads, team manager).
class INonConsumableStoreFrontCard {
public:
    virtual ~INonConsumableStoreFrontCard() = default;
    // Hides the deal badge.
    virtual void InitAwake() = 0;
    // Products ready: price and deal badge, or "ALREADY_BOUGHT".
    virtual void InitStart(StorePrice* storePrice) = 0;
};
