/*
 * Implements the buttons whose items may run out: cash, free and rewarded video. The shared base
 * takes the stock from the item, blocks clicks when it is used up, and refreshes the button when
 * that stock changes. Cash and free purchases follow the base click sequence of check, spend,
 * grant and refresh. The video button leaves that sequence: its click only starts the video, and
 * the stock is spent in GiveRewards when the ads layer calls back.
 */
#include "store/items/BuyButtonWithStock.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "ui/shell/buttons/RewardedButton.h"

namespace {

bool IsNoAdsBought() { return GlobalVariablesHolder_SO::Instance().IsNoAdsBought().Value(); }
bool IsRewardedReady() { return GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady(); }

} // namespace

void BuyButtonWithStock_BASE::Init(StoreItem* item, ReferenceManager* references) {
    // Set before the base Init, which calls DealWithInteractibility and through it StockLasts; in
    // the other order the button would be drawn from the previous item's stock.
    stockSO = item && item->hasStock ? item->StockSO() : nullptr;
    BuyButton_BASE::Init(item, references);
}

bool BuyButtonWithStock_BASE::StockLasts() const { return !stockSO || stockSO->HasStock(); }

// The stock record is written here and made durable by the flush of the grant that follows.
void BuyButtonWithStock_BASE::SpendCurrency() {
    if (stockSO) stockSO->DecreaseStock(false);
}

void BuyButtonWithStock_BASE::OnClick() {
    if (!StockLasts()) return; // sold out: never below 0
    BuyButton_BASE::OnClick();
}

void BuyButtonWithStock_BASE::OnEnable() {
    BuyButton_BASE::OnEnable();
    // Subscribed only while enabled; the notice lets buttons sharing one stock follow each other's
    // purchases.
    stock_.Add(EventManager::OnStockHasChanged, this, &BuyButtonWithStock_BASE::OnStockHasChanged);
}

void BuyButtonWithStock_BASE::OnDisable() {
    BuyButton_BASE::OnDisable();
    stock_.Clear();
}

void BuyButtonWithStock_BASE::OnStockHasChanged(Stock_SO* stock) {
    // The notice is sent for any stock, so the pointers are compared and changes to other items'
    // stock are ignored.
    if (storeItem && stock && stock == stockSO) DealWithInteractibility();
}

// Takes the unit of stock and then the cash. It relies on OnClick having checked the item, the
// stock and the funds, and makes no checks of its own.
void BuyButtonWithCash::SpendCurrency() {
    BuyButtonWithStock_BASE::SpendCurrency();
    CurrencyManager_SO::Instance().SpendCash(storeItem->StorePriceOf()->Price());
}

// Lack of cash does not disable the button: the click has to get through to open the insufficient
// funds popup.
void BuyButtonWithCash::DealWithInteractibility() { SetInteractable(StockLasts()); }

bool BuyButtonWithCash::IsUsersCurrencyEnoughToBuyRewards() const {
    // An exact match is enough: 100 cash buys an item priced at 100.
    return CurrencyManager_SO::Instance().TotalCashAmount() >= storeItem->StorePriceOf()->Price();
}

void BuyButtonWithCash::DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() {
    UIEventManager::OpenInsufficientFundsPopup(CurrencyType::Cash);
    UIEventManager::CloseStoreItemDetailPanel();
}

void BuyButtonWithFree::DealWithInteractibility() { SetInteractable(StockLasts()); }

void BuyButtonWithRewardedVideo::Init(StoreItem* item, ReferenceManager* references) {
    VDebug::Log("BuyButtonWithRewardedVideo - Init()");
    BuyButtonWithStock_BASE::Init(item, references);
    if (rewardedButtonTextSetter) rewardedButtonTextSetter->SetVideoOrNoAdsIcon(IsNoAdsBought());
}

// Spends the stock itself because this button's OnClick skips the base sequence that would call
// SpendCurrency. A video that is not rewarded therefore costs no stock.
void BuyButtonWithRewardedVideo::GiveRewards() {
    VDebug::Log("BuyButtonWithRewardedVideo - GiveRewards()");
    if (!storeItem) return;
    BuyButtonWithStock_BASE::SpendCurrency();
    storeItem->GiveRewards();
}

// Owning no-ads removes the need for a loaded video but not the stock limit: with no-ads and 0
// units left the result is still false.
bool BuyButtonWithRewardedVideo::ComputeInteractable() const {
    if (IsNoAdsBought() || IsRewardedReady()) return StockLasts();
    return false;
}

void BuyButtonWithRewardedVideo::DealWithInteractibility() {
    VDebug::Log("BuyButtonWithRewardedVideo - DealWithInteractibility()");
    infoTerm.clear();
    // The hint concerns the video only, so it stays empty, and its object hidden, when no-ads is
    // owned or the item is sold out.
    if (!IsNoAdsBought() && StockLasts())
        infoTerm = IsRewardedReady() ? "WATCH_A_SHORT_AD_TO_GET_THIS_PACK" : "NO_VIDEO_IS_AVAILABLE";
    if (engine::GameObject* info = infoTextObject.Get()) info->SetActive(!infoTerm.empty());
    if (engine::Text* info = infoTextLocalize.Get(); info && !infoTerm.empty()) info->SetTerm(infoTerm);
    // The argument has no effect; the call makes the override work out the state again.
    SetInteractable(true);
}

// Ignoring the value keeps callers that pass true from enabling a sold-out button or one without a
// video.
void BuyButtonWithRewardedVideo::SetInteractable(bool) { BuyButtonWithStock_BASE::SetInteractable(ComputeInteractable()); }

bool BuyButtonWithRewardedVideo::IsUsersCurrencyEnoughToBuyRewards() const { return IsNoAdsBought() || IsRewardedReady(); }

void BuyButtonWithRewardedVideo::DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards() {
    VDebug::LogError("DoSomethingWhenUsersCurrencyIsNotEnoughToBuyRewards()");
}

void BuyButtonWithRewardedVideo::OnEnable() {
    BuyButtonWithStock_BASE::OnEnable();
    ready_.Add(EventManager::OnRewardedVideoReady, this, &BuyButtonWithRewardedVideo::OnRewardedVideoReady);
}

void BuyButtonWithRewardedVideo::OnDisable() {
    BuyButtonWithStock_BASE::OnDisable();
    ready_.Clear();
}

void BuyButtonWithRewardedVideo::OnRewardedVideoReady() {
    // A video becoming ready can change both the hint and the pressable state, so both are redone;
    // without an item there is nothing to draw.
    if (storeItem) DealWithInteractibility();
}

// The grant comes from the ads layer once the video was watched (at once with no-ads owned); the
// stock-changed notice then redraws the button.
void BuyButtonWithRewardedVideo::OnClick() {
    if (!storeItem || !StockLasts()) return;
    UIEventManager::CloseStoreItemDetailPanel();
    // The callback may run long after the click, when the button may be destroyed. The handle then
    // yields null and nothing is granted, where a captured this would dangle.
    const engine::Handle<BuyButtonWithRewardedVideo> self(this);
    EventManager::ShowRewardedVideo(
        [self] {
            if (BuyButtonWithRewardedVideo* button = self.Get()) button->GiveRewards();
        },
        RewardedType::DailyAdsPack, {});
}
