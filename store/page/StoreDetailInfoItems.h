#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "store/page/StoreInfoItems.h"
#include "ui/shell/timers/TimerUIElements.h"
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine
class BoolVariable;
class Stock_SO;
class StoreItem;
class UnbiasedTimerObject;
class UnbiasedTimerTextSetter;

// The parts of the store item detail popup that show one thing of the item each.

// The item's shown name.
class PackNameUIForStoreItem : public engine::Component {
public:
    engine::Handle<engine::Text> packNameText;
};

// The note that the item is bought with real money.
class CostsRealMoneyUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> costsRealMoneyText;
};

// The footer with the button to the pack's possible cards: shown for an item whose first pack
// reward is a random pack.
class FooterTextUI : public StoreInfoItemBase {
public:
    engine::Handle<engine::Text> textItem;
    engine::Handle<engine::Button> button;

    void Init(const StoreItem* item);
};

// A sold-out daily pack's countdown to its restock.
class StockPanelUI : public StoreInfoItemBase {
public:
    TimerUIElements timerTextElements;
    std::unique_ptr<UnbiasedTimerTextSetter> textSetter;
    const BoolVariable* isPanelVisible = nullptr; // the detail popup's visibility
    StoreItem* storeItem = nullptr;
    std::shared_ptr<UnbiasedTimerObject> unbiasedTimerObject;

    ~StockPanelUI() override;

    void Init(StoreItem* item);
    virtual void Tick(float deltaTime);
    virtual void InitOnEnable();
    virtual void InitOnDisable();

private:
    void ShowRestockCountdown();
    void OnStockHasChanged(Stock_SO* stock);
    void OnTimerIsDone(UnbiasedTimerObject* timer);

    engine::Subscriptions subscriptions_;
};
