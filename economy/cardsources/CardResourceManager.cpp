#include "economy/cardsources/CardResourceManager.h"

#include "economy/cardsources/CardSources.h"
#include "engine/core/CallTrace.h"

#include <algorithm>

namespace {

// Appends every source of the list that can give the card.
void AppendSourcesOf(const std::vector<ICardResource*>& list, const Card_Base_SO* card, std::vector<ICardResource*>& sources) {
    for (ICardResource* source : list) {
        if (!source) continue;
        const std::vector<Card_Base_SO*> cards = source->GetPossibleCards();
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) sources.push_back(source);
    }
}

} // namespace

void CardResourceManager::Init(ReferenceManager&) { engine::CallTrace::Mark("CardResourceManager::Init"); }

std::vector<ICardResource*> CardResourceManager::GetCardResources(const Card_Base_SO* card) const {
    std::vector<ICardResource*> sources;
    if (!card) return sources;
    AppendSourcesOf(StoreCardSources::Current().Sources(), card, sources);
    AppendSourcesOf(MilestonePackCardSources::Current().Sources(), card, sources);
    return sources;
}
