#include "economy/cardsources/CardResourceManager.h"

#include "engine/core/CallTrace.h"

#include <algorithm>
#include <utility>

namespace {

// Appends every source of the list that can give the card.
void AppendSourcesOf(const CardResourceManager::CardResourceList& list, const Card_Base_SO* card,
                     std::vector<ICardResource*>& sources) {
    if (!list) return;
    for (ICardResource* source : list()) {
        if (!source) continue;
        const std::vector<Card_Base_SO*> cards = source->GetPossibleCards();
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) sources.push_back(source);
    }
}

} // namespace

void CardResourceManager::Init(ReferenceManager&) { engine::CallTrace::Mark("CardResourceManager::Init"); }

void CardResourceManager::SetStoreItems(CardResourceList items) { storeItems = std::move(items); }

void CardResourceManager::SetMilestonePacks(CardResourceList packs) { milestonePacks = std::move(packs); }

std::vector<ICardResource*> CardResourceManager::GetCardResources(const Card_Base_SO* card) const {
    std::vector<ICardResource*> sources;
    if (!card) return sources;
    AppendSourcesOf(storeItems, card, sources);
    AppendSourcesOf(milestonePacks, card, sources);
    return sources;
}
