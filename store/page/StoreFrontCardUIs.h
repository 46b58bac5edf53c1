#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "store/fronts/StoreFrontCards.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BoolVariable;
class CurrencyRewardUI;
class DealUI;
class GrantsUpToCardsUI;
class Pack_Featured_SO;
class Pack_Random_SO;
class Pack_SO_Base;
class PriceUI;
class Stock_SO;
class StockUI;
class UnbiasedTimerProxyWithStock;

// The cards of the store page: each draws one front's item (names, prices, badges, stock).

// A pack front's card.
class PackStoreFrontUI_Base : public engine::Component, public IPackStoreFrontCard {
public:
    engine::Handle<PriceUI> priceUI;
    StoreItem* storeItem = nullptr;

    virtual void DealWithUI() = 0;

protected:
    // The price as the buy button charges it.
    void WritePrice();
};

// A card of a random pack (the daily and premium packs).
class RandomPackStoreFrontUI_Base : public PackStoreFrontUI_Base {
public:
    engine::Handle<GrantsUpToCardsUI> grantsUpToCards;
    Pack_Random_SO* packRandom = nullptr;

    void InitAwake(StoreItem* item) override { storeItem = item; }
    void InitStart() override;

protected:
    // The item's one random pack; none (with an error line) when it has none or several.
    void SetRandomPackSO();
};

class DailyPackPackStoreFrontUi final : public RandomPackStoreFrontUI_Base {
public:
    engine::Handle<StockUI> stockUI;
    Stock_SO* stockSO = nullptr;
    UnbiasedTimerProxyWithStock* unbiasedTimerProxyWithStock = nullptr;

    void InitAwake(StoreItem* item) override;
    void DealWithUI() override;
    void InitOnEnable() override;
    void InitOnDisable() override { subscriptions_.Clear(); }
    void OnDisable() override { subscriptions_.Clear(); }

private:
    void ShowStock(int count);
    engine::Subscriptions subscriptions_;
};

class PremiumPackPackStoreFrontUi final : public RandomPackStoreFrontUI_Base {
public:
    engine::Handle<DealUI> deal;

    void DealWithUI() override;
    void InitOnEnable() override;
    void InitOnDisable() override {}
};

class FeaturedPackStoreFrontUI final : public PackStoreFrontUI_Base {
public:
    engine::Handle<engine::Text> packNameText, infoText;
    engine::Handle<GrantsUpToCardsUI> grantsUpToCards;
    engine::Handle<engine::Image> backGround;
    Pack_Featured_SO* pack = nullptr;

    void InitAwake(StoreItem* item) override { storeItem = item; }
    void InitStart() override;
    void DealWithUI() override;
    void InitOnEnable() override {}
    void InitOnDisable() override {}
};

// A one-time purchase's card: its price and deal, or "ALREADY_BOUGHT" once owned.
class NonConsumableStoreFrontUI : public engine::Component, public INonConsumableStoreFrontCard {
public:
    StorePrice* storePrice = nullptr;
    engine::Handle<PriceUI> priceUI;
    engine::Handle<DealUI> deal;

    virtual const BoolVariable& IsItemBoughtVariable() const = 0;
    void InitAwake() override;
    void InitStart(StorePrice* price) override;
    virtual void DealWithUI();
    void OnDisable() override { subscriptions_.Clear(); }

protected:
    engine::Subscriptions subscriptions_;
};

class NoAdsPackStoreFrontUi final : public NonConsumableStoreFrontUI {
public:
    const BoolVariable& IsItemBoughtVariable() const override;
    void InitStart(StorePrice* price) override;
};

class TheManagerPackStoreFrontUi final : public NonConsumableStoreFrontUI {
public:
    const BoolVariable& IsItemBoughtVariable() const override;
    void InitStart(StorePrice* price) override;
    void DealWithUI() override;
};

// A gold or cash pack's card: its rewards, its deal and, for cash, the income time it gives.
class CurrencyPackPackStoreFrontUi final : public engine::Component, public ICurrencyStoreFrontCard {
public:
    engine::Handle<CurrencyRewardUI> rewardAmountUI;
    engine::Handle<DealUI> deal;
    engine::Handle<engine::Text> hourText; // may be empty

    // "{0:0.#}": at most one decimal, none when whole.
    static std::string OneDecimal(double value);

    void HideDealBadge() override;
    void DealWithUI(StoreItem* item) override;
    void SetInfoText(StoreItem* item) override;
};
