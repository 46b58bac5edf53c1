/*
 * Grants an item's rewards and answers what screens ask about it: its name, colours, availability,
 * possible cards and gold price. The answers are worked out from the reward list, the price and
 * the stock at the time of the call, with nothing cached. The granting methods take no payment and
 * spend no stock; that is left to their callers.
 */
#include "store/items/StoreItem.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/text/Localization.h"
#include "store/packs/Pack_SO_Base.h"

void StoreItem::GiveRewards() {
    // The callers spend the stock first, so the count before the purchase is one more than now.
    const int reportedCount = hasStock && stockSO ? stockSO->stockCountVariable.Value() + 1 : -1;
    // With 2 left in stock after the purchase, 3 is reported; an item without a stock reports -1.
    for (const auto& reward : rewards) {
        reward->GiveReward(1);
        const GameAnalytics::StoreReward named = reward->AnalyticsReward();
        GameAnalytics::Current().LogStoreItem(&named, reportedCount);
    }
}

// The amount goes to each reward in a single call, and it also takes the place of the stock count
// in the analytics line.
void StoreItem::GiveRewards(int buyPackAmount) {
    for (const auto& reward : rewards) {
        reward->GiveReward(buyPackAmount);
        const GameAnalytics::StoreReward named = reward->AnalyticsReward();
        GameAnalytics::Current().LogStoreItem(&named, buyPackAmount);
    }
}

// The reward stays owned by the item, so the pointer must not outlive it.
PackStoreReward* StoreItem::FirstPackReward() const {
    for (const auto& reward : rewards)
        if (auto* pack = dynamic_cast<PackStoreReward*>(reward.get())) return pack;
    return nullptr;
}

// The pack's own name is used only while specialPackName is empty. A pack reward whose pack is
// still null is passed over instead of being dereferenced.
std::string StoreItem::PackName() const {
    if (specialPackName.empty()) {
        const PackStoreReward* packReward = FirstPackReward();
        if (packReward && packReward->pack) return packReward->pack->PackLocalizedName();
    }
    return engine::Localization::Default().Translate(specialPackName);
}

const PlayerUIElementsForRarity* StoreItem::UIElementsForStoreItem() const {
    const GameContstansHolder_SO& constants = GameContstansHolder_SO::Instance();
    switch (storeItemRewardContentType) {
    case StoreItemRewardContentType::rarity_of_first_pack_in_rewards_list: {
        // Only the first reward counts here, unlike in FirstPackReward: a list of cash and then a
        // pack ends in the error line and null.
        const auto* first = rewards.empty() ? nullptr : dynamic_cast<const PackStoreReward*>(rewards.front().get());
        if (!first || !first->pack) {
            VDebug::LogError("FIRST PACK IN REWARD LIST IS NOT A PackStoreReward!!! Control it or change the "
                             "storeItemRewardContentType in StoreItem!!!");
            return nullptr;
        }
        return &constants.RarityPlayerUiElementsDict()[first->pack->PackRarity()];
    }
    case StoreItemRewardContentType::daily_free_pack:
    case StoreItemRewardContentType::daily_basic_pack:
    case StoreItemRewardContentType::daily_ads_pack:
        // The three daily packs share one colour set.
        return &constants.StoreItemRewardContentTypeUiElementsDict()[StoreItemRewardContentType::daily_free_pack];
    }
    // Reached only by a value outside the enum, since the four named cases return above.
    VDebug::LogError("NO KEY FOUND!!!");
    return nullptr;
}

std::function<void()> StoreItem::GetResourceAction() const {
    return [] { UIEventManager::OpenStorePanel(); };
}

// An item marked as having a stock but with no stockSO counts as unavailable.
bool StoreItem::IsResourceAvailable() const { return !hasStock || (stockSO && stockSO->HasStock()); }

// Cards are appended pack by pack, and a card found in two packs is listed twice. Rewards other
// than packs add nothing.
std::vector<Card_Base_SO*> StoreItem::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards;
    for (const auto& reward : rewards) {
        const auto* packReward = dynamic_cast<const PackStoreReward*>(reward.get());
        if (!packReward || !packReward->pack) continue;
        const std::vector<Card_Base_SO*> packCards = packReward->pack->GetPossibleCards();
        cards.insert(cards.end(), packCards.begin(), packCards.end());
    }
    return cards;
}

ResourceLocationType StoreItem::GetLocationType() const {
    return hasStock ? ResourceLocationType::Timer : ResourceLocationType::Standart;
}

std::string StoreItem::RestockCountdownSaveName() const {
    if (!hasStock) return {};
    return std::string(UnbiasedTimerSaveName(saveNameOfUnbiasedTimerIfStockHasFinished));
}

// This is the price of one item before any buy-five discount.
double StoreItem::GoldPrice() const {
    return storePrice && storePrice->Currency() == CurrencyType::Gold ? storePrice->Price() : 0;
}
