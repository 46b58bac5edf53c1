#pragma once

#include "economy/cardsources/CardSources.h"
#include "economy/queries/PremiumPackQueries.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <vector>

class AttentionNotificationManager;
class CurrencyStoreFrontController;
class NonConsumableStoreFrontController;
class PackStoreFrontController_Base;
class ReferenceManager;
class StoreItem;
class StoreItems_SO;
class Stock_SO;
class UnbiasedTimerProxyWithStock;
class UnbiasedTimerRestockInStorePanel;
struct RarityStoreItemDictionary_SO;

// The store's fronts and items. Built with the game scene from the authored store (BuildFronts: one
// child object per front, in page order, and the daily packs' restock countdown with one proxy per
// daily stock); the store page places its cards on the fronts' objects. Then it is set up in stages:
// at start-up (InitAwake), when the real-money products are described (the first InAppInitialized
// notice), and at the first store visit. It is also the card sources' list of store items.
class StoreManager : public engine::Component, public StoreCardSources, public PremiumPackQueries {
public:
    std::vector<PackStoreFrontController_Base*> staticPackStoreControllers;
    std::vector<CurrencyStoreFrontController*> currencyStoreFrontControllers;
    std::vector<NonConsumableStoreFrontController*> nonConsumableStoreFrontControllers;
    std::vector<StoreItem*> extraStoreItems;

    ~StoreManager() override;

    // Creates the fronts of the authored store and the restock countdown; once.
    void BuildFronts(const StoreItems_SO& store);

    // The premium packs the store button's badge counts: one gold pack front per rarity; the
    // economy's premium-pack queries are answered through that badge manager from then on.
    void OfferPremiumPackPrices(AttentionNotificationManager& attention);
    void CheckPremiumPackNotificationForStoreButton() override;
    std::array<int, 4> GetAvailablePremiumPackAmounts() const override;

    void InitAwake(ReferenceManager& referenceManager);
    // The store panel opened for the first time (also run on the first StorePanelOpened notice).
    void InitOnceWhenStoreIsShownTheFirstTime();
    // The store panel shown or hidden.
    void InitOnEnable();
    void InitOnDisable();

    // Every store item of the fronts (pack, currency, one-time, in page order), then the live-ops
    // reserve of every rarity.
    std::vector<StoreItem*> GetStoreItems() const;
    const RarityStoreItemDictionary_SO* RarityStoreItemDictionary() const { return rarityStoreItems; }
    const std::vector<StoreItem*>& ExtraStoreItems() const { return extraStoreItems; }
    bool IsInited() const { return isInited; }

    // The daily packs' restock countdown and the proxy that shows it on a daily stock's front.
    UnbiasedTimerRestockInStorePanel* DailyRestock() const { return dailyRestock; }
    UnbiasedTimerProxyWithStock* RestockProxyFor(const Stock_SO* stock) const;

    std::vector<ICardResource*> Sources() const override;

private:
    void OnInAppInitialized(bool value);
    void OnStorePanelOpened();

    const RarityStoreItemDictionary_SO* rarityStoreItems = nullptr;
    UnbiasedTimerRestockInStorePanel* dailyRestock = nullptr;
    bool isInited = false;
    bool isBuilt = false;
    engine::Subscriptions inApp_;
    engine::Subscriptions opened_;
    std::unique_ptr<StoreCardSources::Installation> cardSources_;
    AttentionNotificationManager* attention_ = nullptr;
    std::unique_ptr<PremiumPackQueries::Installation> premiumPacks_;
};
