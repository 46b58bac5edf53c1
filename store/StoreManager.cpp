#include "store/StoreManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "store/fronts/CurrencyStoreFrontController.h"
#include "store/fronts/NonConsumableStoreFrontController.h"
#include "store/fronts/PackStoreFrontController_Base.h"
#include "store/items/StoreItems_SO.h"
#include "store/packs/Pack_SO_Base.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"
#include "ui/shell/timers/UnbiasedTimerRestockInStorePanel.h"

namespace {

constexpr float kSecondsPerDay = 86400;

template <typename Front>
Front& AddFront(engine::GameObject& parent, StoreItem* item) {
    engine::GameObject& object = parent.scene().CreateGameObject(item->name, &parent);
    Front& front = object.AddComponent<Front>();
    front.storeItem = item;
    return front;
}

} // namespace

StoreManager::~StoreManager() = default;

void StoreManager::BuildFronts(const StoreItems_SO& store) {
    if (isBuilt) return;
    isBuilt = true;
    engine::GameObject& root = gameObject();
    for (const auto& [kind, item] : store.staticPackFronts) {
        PackStoreFrontController_Base& front = kind == PackStoreFrontKind::Daily
                                                   ? AddFront<DailyPackStoreFrontController>(root, item)
                                                   : AddFront<PackStoreFrontController_Base>(root, item);
        front.frontKind = kind;
        staticPackStoreControllers.push_back(&front);
    }
    for (StoreItem* item : store.currencyFronts) currencyStoreFrontControllers.push_back(&AddFront<CurrencyStoreFrontController>(root, item));
    for (StoreItem* item : store.nonConsumableFronts)
        nonConsumableStoreFrontControllers.push_back(&AddFront<NonConsumableStoreFrontController>(root, item));
    extraStoreItems = store.extraStoreItems;
    rarityStoreItems = &store.rarityStoreItems;

    // The daily packs refill together at midnight (UTC, on the online clock), whether or not the
    // store is open; each daily stock's proxy refills its stock and shows the time left once sold out.
    engine::GameObject& restockObject = root.scene().CreateGameObject("Daily Packs Restock", &root);
    dailyRestock = &restockObject.AddComponent<UnbiasedTimerRestockInStorePanel>();
    dailyRestock->saveNameEnum = UnbiasedTimerSaveNames::DAILY_PACKS;
    dailyRestock->infiniteUnbiasedTimerType = InfiniteUnbiasedTimerType::DAILY;
    dailyRestock->_secondsToAddForTimer = kSecondsPerDay;
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) {
        StoreItem* item = front->storeItem;
        if (!item->hasStock || !item->StockSO() || RestockProxyFor(item->StockSO())) continue;
        auto& proxy = front->gameObject().AddComponent<UnbiasedTimerProxyWithStock>();
        proxy.SetStockSO(item->StockSO());
        dailyRestock->unbiasedTimerProxiesWithStockList.push_back(&proxy);
    }
}

// One random gold pack of the premium fronts per rarity, the first in page order.
void StoreManager::OfferPremiumPackPrices(AttentionNotificationManager& attention) {
    IPremiumPackPrice** slots[] = {&attention.commonPack, &attention.rarePack, &attention.epicPack, &attention.legendaryPack};
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) {
        StoreItem* item = front->storeItem;
        const PackStoreReward* reward = item->FirstPackReward();
        if (front->frontKind != PackStoreFrontKind::Premium || !reward || !reward->pack ||
            reward->pack->packType() != PackTypes::Random_Pack || item->StorePriceOf()->Currency() != CurrencyType::Gold)
            continue;
        IPremiumPackPrice*& slot = *slots[static_cast<int>(reward->pack->PackRarity())];
        if (!slot) slot = item;
    }
    attention_ = &attention;
    premiumPacks_ = std::make_unique<PremiumPackQueries::Installation>(this);
}

void StoreManager::CheckPremiumPackNotificationForStoreButton() {
    if (attention_) attention_->CheckPremiumPackNotification(true);
}

std::array<int, 4> StoreManager::GetAvailablePremiumPackAmounts() const {
    return attention_ ? attention_->GetAvailablePremiumPackAmounts() : std::array<int, 4>{};
}

UnbiasedTimerProxyWithStock* StoreManager::RestockProxyFor(const Stock_SO* stock) const {
    if (!dailyRestock) return nullptr;
    for (UnbiasedTimerProxyWithStock* proxy : dailyRestock->unbiasedTimerProxiesWithStockList)
        if (proxy && proxy->StockSO() == stock) return proxy;
    return nullptr;
}

void StoreManager::InitAwake(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("StoreManager::InitAwake");
    inApp_.Clear();
    inApp_.Add(EventManager::OnInAppInitialized, this, &StoreManager::OnInAppInitialized);
    opened_.Clear();
    opened_.Add(UIEventManager::OnStorePanelOpened, this, &StoreManager::OnStorePanelOpened);
    for (CurrencyStoreFrontController* front : currencyStoreFrontControllers) front->InitAwake(&referenceManager);
    for (NonConsumableStoreFrontController* front : nonConsumableStoreFrontControllers) front->InitAwake(&referenceManager);
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) front->InitAwake(&referenceManager);
    cardSources_ = std::make_unique<StoreCardSources::Installation>(this);
}

// Only the first notice counts: a negative one leaves the cards to the store openings.
void StoreManager::OnInAppInitialized(bool value) {
    inApp_.Clear();
    if (!value) return;
    for (CurrencyStoreFrontController* front : currencyStoreFrontControllers) front->SetStoreFrontUI();
    for (NonConsumableStoreFrontController* front : nonConsumableStoreFrontControllers) front->InitAfterInAppIsInitialized();
}

void StoreManager::OnStorePanelOpened() { InitOnceWhenStoreIsShownTheFirstTime(); }

void StoreManager::InitOnceWhenStoreIsShownTheFirstTime() {
    if (isInited) return;
    VDebug::Log("InitStartStaticStoreControllers");
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) front->InitStart();
    isInited = true;
}

void StoreManager::InitOnEnable() {
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) front->InitOnEnable();
}

void StoreManager::InitOnDisable() {
    for (PackStoreFrontController_Base* front : staticPackStoreControllers) front->InitOnDisable();
}

std::vector<StoreItem*> StoreManager::GetStoreItems() const {
    std::vector<StoreItem*> items;
    for (const PackStoreFrontController_Base* front : staticPackStoreControllers) items.push_back(front->storeItem);
    for (const CurrencyStoreFrontController* front : currencyStoreFrontControllers) items.push_back(front->storeItem);
    for (const NonConsumableStoreFrontController* front : nonConsumableStoreFrontControllers) items.push_back(front->storeItem);
    if (rarityStoreItems)
        for (const std::vector<StoreItem*>& reserve : rarityStoreItems->rarityStoreItemDictionary)
            items.insert(items.end(), reserve.begin(), reserve.end());
    return items;
}

std::vector<ICardResource*> StoreManager::Sources() const {
    std::vector<ICardResource*> sources;
    for (StoreItem* item : GetStoreItems()) sources.push_back(item);
    return sources;
}
