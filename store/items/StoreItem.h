#pragma once

#include "economy/cardsources/ICardResource.h"
#include "store/items/StoreItemEnums.h"
#include "store/items/StorePrice.h"
#include "store/items/StoreReward.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/timers/UnbiasedTimerSaveNames.h"

#include <memory>
#include <string>
#include <vector>

class Stock_SO;
struct PlayerUIElementsForRarity;

// One offer of the store: what it costs, what it gives (in list order) and, for the daily packs, the
// stock each purchase spends. Authored data, shared by every screen that shows it; also a place
// where cards can be found (the card sources popup lists the items whose packs can give a card).
class StoreItem : public ICardResource, public IPremiumPackPrice {
public:
    std::string name;            // the item's asset name ("Gold Pack 01 Store Item")
    std::string specialPackName; // localization key of the shown name; "" for the first pack's name
    StoreItemRewardContentType storeItemRewardContentType = StoreItemRewardContentType::rarity_of_first_pack_in_rewards_list;
    std::unique_ptr<StorePrice> storePrice;
    std::vector<std::unique_ptr<StoreReward_BASE>> rewards;
    bool hasStock = false;
    Stock_SO* stockSO = nullptr;
    UnbiasedTimerSaveNames saveNameOfUnbiasedTimerIfStockHasFinished = UnbiasedTimerSaveNames::NONE;

    // Grants every reward once (a cash, free, rewarded-video or real-money purchase).
    void GiveRewards();
    // Grants every reward buyPackAmount times (a gold purchase of one or five).
    void GiveRewards(int buyPackAmount);

    std::string PackName() const;
    // The colour set of its cards; none, with an error line, when the item names none.
    const PlayerUIElementsForRarity* UIElementsForStoreItem() const;
    StorePrice* StorePriceOf() const { return storePrice.get(); }
    Stock_SO* StockSO() const { return stockSO; }
    StoreItemRewardContentType ContentType() const { return storeItemRewardContentType; }
    UnbiasedTimerSaveNames SaveNameOfUnbiasedTimerIfStockHasFinished() const { return saveNameOfUnbiasedTimerIfStockHasFinished; }
    // The first pack reward, or none.
    PackStoreReward* FirstPackReward() const;

    std::string GetResourceName() const override { return PackName(); }
    std::string GetResourceInfo() const override { return ""; }
    // Opens the store.
    std::function<void()> GetResourceAction() const override;
    bool IsResourceAvailable() const override;
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    ResourceLocationType GetLocationType() const override;
    std::string RestockCountdownSaveName() const override;

    // The gold price; 0 for an item sold in another currency.
    double GoldPrice() const override;
};
