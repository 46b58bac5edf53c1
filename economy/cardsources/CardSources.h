#pragma once

#include "economy/cardsources/ICardResource.h"
#include "engine/core/Seam.h"

#include <vector>

template <class Kind>
class NoCardSources;

// One kind of card source, in its own order, asked afresh at every card-source query: the store
// items, in the store's order, and the milestone level-up packs, in catalogue order. The store
// manager (store) is to install its items; it is a start-up stand-in today. The pack manager
// installs the milestone packs. Until something is installed, a kind lists no source.
template <class Kind>
class CardSources : public engine::Seam<CardSources<Kind>, NoCardSources<Kind>> {
public:
    virtual ~CardSources() = default;
    virtual std::vector<ICardResource*> Sources() const = 0;
};

template <class Kind>
class NoCardSources final : public CardSources<Kind> {
public:
    std::vector<ICardResource*> Sources() const override { return {}; }
};

using StoreCardSources = CardSources<struct StoreItemsKind>;
using MilestonePackCardSources = CardSources<struct MilestonePacksKind>;
