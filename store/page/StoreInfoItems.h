#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class LayoutHelperManager;
class StoreItem;

// The small widgets the store's cards, buy buttons and detail popup share: each shows one value or
// hides itself when there is nothing to show.
class StoreInfoItemBase : public engine::Component {
public:
    engine::Handle<engine::GameObject> panel; // the object shown or hidden; its own when not set

    void ShowPanel(bool show);
    bool IsPanelShown() const;
};

// A price text; hidden when the text is empty or blank.
class PriceUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> priceText;

    void Init(const std::string& text);
    void SetDealText(const std::string& text);
};

// A currency item's rewards, joined by " + ", drawn again at every store opening.
class CurrencyRewardUI : public PriceUI {
public:
    StoreItem* storeItem = nullptr;

    // Keeps the first item it is given.
    void Init(StoreItem* item);
    void OnDisable() override { subscriptions_.Clear(); }
    // Every reward's text, in reward order, joined by " + ".
    static std::string RewardsLine(const StoreItem& item);

private:
    void Draw();
    engine::Subscriptions subscriptions_;
};

// A discount badge: shown exactly when the percentage is not 0.
class DealUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> dealText; // a term with the parameter "0"

    void Init(float percent);
};

// "Up to N cards": shown exactly when N is not 0.
class GrantsUpToCardsUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> text; // a term with the parameter "0"

    void Init(int n);
};

// A daily pack's stock: out of stock, or how many are left.
class StockUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> stockText;
    engine::Handle<engine::Image> backgroundImage;
    std::string inStockSprite, outOfStockSprite;
    engine::Handle<LayoutHelperManager> layoutHelperManager;

    void InitAlways(int count);
    void SetStockText(int count);
};

// The featured marker: shown for an item whose pack is a featured pack.
class FeaturedUI : public StoreInfoItemBase {
public:
    void Init(const StoreItem* item);
    void Init(bool show) { ShowPanel(show); }
};
