/*
 * Draws the store page's cards and redraws them when stock, prices or ownership change. Pack cards
 * take their item in InitAwake, find its pack among the rewards in InitStart and then draw in
 * DealWithUI; the daily card also listens to stock and price events from InitOnEnable until it is
 * disabled. One-time purchase cards are given their price in InitStart and keep it, so that the
 * purchase events can draw the card again. The UI handles are tested before use, so a card may be
 * built without some of its parts.
 */
#include "store/page/StoreFrontCardUIs.h"

#include "core/data/Card_Base_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/NumberFormat.h"
#include "core/text/VDebug.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/StoreItem.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/page/StoreInfoItems.h"
#include "ui/shell/timers/UnbiasedTimerProxyWithStock.h"

namespace {

// The item's one pack of kind Pack: the last found; an error line when there is none or several.
template <typename Pack>
Pack* FindPack(const StoreItem* item, const engine::GameObject& card, const char* missing) {
    // Several matches are reported but do not fail: with two packs of the kind, the second is
    // returned and count is 2. The result is null just when there is no match, which the callers
    // test before drawing.
    Pack* found = nullptr;
    int count = 0;
    if (item)
        for (const auto& reward : item->rewards)
            if (const auto* packReward = dynamic_cast<const PackStoreReward*>(reward.get()))
                if (auto* pack = dynamic_cast<Pack*>(packReward->pack)) {
                    found = pack;
                    ++count;
                }
    if (count == 0) VDebug::LogError(card.name() + missing);
    if (count > 1) VDebug::LogError(card.name() + " has more than 1 Random Pack SO on reward list");
    return found;
}

engine::Color DetailTextColor(const StoreItem& item) {
    const PlayerUIElementsForRarity* colours = item.UIElementsForStoreItem();
    return colours ? colours->storeItemDetailTextColor : engine::Color{1, 1, 1, 1};
}

} // namespace

// Asks the item for its price at each call, so calling it again is enough to show a changed price.
// Without a PriceUI, an item or a price it writes nothing.
void PackStoreFrontUI_Base::WritePrice() {
    if (PriceUI* price = priceUI.Get(); price && storeItem && storeItem->StorePriceOf())
        price->Init(storeItem->StorePriceOf()->PriceWithCurrencyCode());
}

void RandomPackStoreFrontUI_Base::SetRandomPackSO() {
    packRandom = FindPack<Pack_Random_SO>(storeItem, gameObject(), " does not have Random Pack SO on reward list");
}

void RandomPackStoreFrontUI_Base::InitStart() {
    SetRandomPackSO();
    if (!packRandom) {
        VDebug::LogError("pack is null or not a Pack_Random_SO");
        return;
    }
    DealWithUI();
}

void DailyPackPackStoreFrontUi::InitAwake(StoreItem* item) {
    storeItem = item;
    if (!stockSO)
        stockSO = item ? item->StockSO() : nullptr;
    else
        VDebug::LogError("DAILY PACK STORE ITEMS SHOULD HAVE STOCK_SO !!!");
    if (unbiasedTimerProxyWithStock) unbiasedTimerProxyWithStock->SetStockSO(stockSO);
}

void DailyPackPackStoreFrontUi::DealWithUI() {
    if (GrantsUpToCardsUI* upTo = grantsUpToCards.Get(); upTo && packRandom) upTo->Init(packRandom->MaxNumberOfCards());
    WritePrice();
}

void DailyPackPackStoreFrontUi::InitOnEnable() {
    // The subscription below reports later changes, so the current count is drawn by hand first.
    if (stockSO) ShowStock(stockSO->stockCountVariable.Value());
    // Cleared before adding, so that enabling twice does not leave two handlers.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnStockHasChanged, this, [this](Stock_SO* stock) {
        if (stock && stock == stockSO) ShowStock(stock->stockCountVariable.Value());
    });
    // The daily basic pack's cash price follows the income: redrawn when that pack's price moves.
    subscriptions_.Add(EventManager::OnPackPriceChanged, this, [this](Pack_SO_Base* pack) {
        // The null test on pack matters: packRandom is null when the item has no random pack, and
        // a null pack would otherwise match it.
        if (storeItem && storeItem->ContentType() == StoreItemRewardContentType::daily_basic_pack && pack &&
            pack == static_cast<Pack_SO_Base*>(packRandom))
            WritePrice();
    });
    // Price changes raised while the card was not subscribed were missed, so the price is written
    // again here.
    WritePrice();
}

void DailyPackPackStoreFrontUi::ShowStock(int count) {
    if (StockUI* stock = stockUI.Get()) stock->InitAlways(count);
    // The stock count doubles as the number on the attention badge of the free and ad packs, the
    // two daily kinds that DailyCard in the page builder gives a badge.
    if (!storeItem) return;
    if (storeItem->ContentType() == StoreItemRewardContentType::daily_free_pack)
        UIEventManager::ShowAttentionNotification(AttentionNotificationType::DailyFreePack, count, true);
    else if (storeItem->ContentType() == StoreItemRewardContentType::daily_ads_pack)
        UIEventManager::ShowAttentionNotification(AttentionNotificationType::DailyAdsPack, count, true);
}

void PremiumPackPackStoreFrontUi::DealWithUI() {
    if (GrantsUpToCardsUI* upTo = grantsUpToCards.Get(); upTo && packRandom) upTo->Init(packRandom->MaxNumberOfCards());
    if (DealUI* badge = deal.Get(); badge && storeItem && storeItem->StorePriceOf())
        badge->Init(static_cast<float>(storeItem->StorePriceOf()->DiscountPercentage()));
    WritePrice();
}

void PremiumPackPackStoreFrontUi::InitOnEnable() {
    const std::array<int, 4> available = CalculatorHelper_SO::Instance().GetAvailablePremiumPackAmounts();
    const AttentionNotificationType badges[] = {AttentionNotificationType::CommonPack, AttentionNotificationType::RarePack,
                                                AttentionNotificationType::EpicPack, AttentionNotificationType::LegendaryPack};
    // available[i] belongs to badges[i], so the two lists must keep the same order of rarities.
    // Each premium card reports the four counts, not just that of its own pack.
    for (std::size_t i = 0; i < 4; ++i) UIEventManager::ShowAttentionNotification(badges[i], available[i], true);
}

void FeaturedPackStoreFrontUI::InitStart() {
    // A pack set beforehand is kept, unlike in the random pack cards, which search again at each
    // InitStart.
    if (!pack) pack = FindPack<Pack_Featured_SO>(storeItem, gameObject(), " does not have Featured Pack SO on reward list");
    if (!pack) {
        VDebug::LogError("pack is null or not a Pack_Featured_SO");
        return;
    }
    DealWithUI();
}

void FeaturedPackStoreFrontUI::DealWithUI() {
    if (!pack || !storeItem) return;
    const engine::Color colour = DetailTextColor(*storeItem);
    if (engine::Text* name = packNameText.Get()) {
        name->SetText(pack->PackLocalizedName());
        name->color = colour;
    }
    if (engine::Text* info = infoText.Get()) info->color = colour;
    if (GrantsUpToCardsUI* upTo = grantsUpToCards.Get()) upTo->Init(pack->MaxNumberOfCards());
    // OfferCard in the page builder leaves backGround empty and colours the card itself, so this
    // step is for cards that do set the image.
    if (engine::Image* background = backGround.Get(); background && pack->FeaturedCard())
        background->color = GameContstansHolder_SO::Instance()
                                .RarityPlayerUiElementsDict()[pack->FeaturedCard()->GetRarity()]
                                .storeOfferBackgroundColor;
    WritePrice();
}

void NonConsumableStoreFrontUI::InitAwake() {
    if (DealUI* badge = deal.Get()) badge->ShowPanel(false);
}

void NonConsumableStoreFrontUI::InitStart(StorePrice* price) {
    storePrice = price;
    DealWithUI();
}

void NonConsumableStoreFrontUI::DealWithUI() {
    DealUI* badge = deal.Get();
    PriceUI* price = priceUI.Get();
    // Ownership is tested before the price, so an owned item shows as bought even with no price
    // set.
    if (IsItemBoughtVariable().Value()) {
        if (badge) badge->ShowPanel(false);
        if (price) price->Init(engine::Localization::Default().Translate("ALREADY_BOUGHT"));
        return;
    }
    if (!storePrice) return;
    if (badge) badge->Init(static_cast<float>(storePrice->DiscountPercentage()));
    if (price) price->Init(storePrice->PriceWithCurrencyCode());
}

const BoolVariable& NoAdsPackStoreFrontUi::IsItemBoughtVariable() const { return GlobalVariablesHolder_SO::Instance().IsNoAdsBought(); }

void NoAdsPackStoreFrontUi::InitStart(StorePrice* price) {
    subscriptions_.Clear();
    // The handlers ignore the event's value and read the bought variable again, so it must be up
    // to date when the event is raised.
    subscriptions_.Add(EventManager::OnNoAdsBought, this, [this](bool) { DealWithUI(); });
    subscriptions_.Add(EventManager::OnNoAdsOfferDiscountChanged, this, [this] { DealWithUI(); });
    NonConsumableStoreFrontUI::InitStart(price);
}

const BoolVariable& TheManagerPackStoreFrontUi::IsItemBoughtVariable() const {
    return GlobalVariablesHolder_SO::Instance().IsTeamManagerBought();
}

void TheManagerPackStoreFrontUi::InitStart(StorePrice* price) {
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnTeamManagerBought, this, [this](bool) { DealWithUI(); });
    NonConsumableStoreFrontUI::InitStart(price);
}

void TheManagerPackStoreFrontUi::DealWithUI() {
    NonConsumableStoreFrontUI::DealWithUI();
    // Comes after the base has written ALREADY_BOUGHT: the manager card hides its price once
    // owned, while the no-ads card keeps that text.
    if (PriceUI* price = priceUI.Get(); price && IsItemBoughtVariable().Value()) price->ShowPanel(false);
}

std::string CurrencyPackPackStoreFrontUi::OneDecimal(double value) {
    std::string text;
    number_format::AppendRounded(text, value, {1, false, number_format::kFloatDigits});
    return text;
}

void CurrencyPackPackStoreFrontUi::HideDealBadge() {
    if (DealUI* badge = deal.Get()) badge->ShowPanel(false);
}

void CurrencyPackPackStoreFrontUi::DealWithUI(StoreItem* item) {
    if (!item) return;
    if (DealUI* badge = deal.Get(); badge && item->StorePriceOf())
        badge->Init(static_cast<float>(item->StorePriceOf()->DiscountPercentage()));
    if (CurrencyRewardUI* rewards = rewardAmountUI.Get()) rewards->Init(item);
}

void CurrencyPackPackStoreFrontUi::SetInfoText(StoreItem* item) {
    engine::Text* hours = hourText.Get();
    if (!hours || !item || item->rewards.empty()) return;
    // The first reward alone decides: for a pack that does not start with cash the text is left as
    // it is.
    const auto* cash = dynamic_cast<const CashStoreReward*>(item->rewards.front().get());
    if (!cash) return;
    const int minutes = cash->MinutesToGiveForCash();
    // Exactly 60 minutes already counts as hours. 45 minutes gives X_MINUTE with "45", while 90
    // takes X_HOUR_STR with the reward's own hour value, shown with at most one decimal.
    if (minutes < 60) {
        hours->SetTerm("X_MINUTE");
        hours->SetParameter("MINUTE", OneDecimal(minutes));
    } else {
        hours->SetTerm("X_HOUR_STR");
        hours->SetParameter("HOUR", OneDecimal(cash->HoursToGiveForCash()));
    }
}
