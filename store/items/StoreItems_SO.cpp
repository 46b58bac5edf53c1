/*
 * Builds the store from its authored data in order of dependence: products, then items whose
 * prices point at products and whose rewards point at catalogue packs, then the front lists that
 * point at items. Names are resolved to plain pointers once, during loading, so the packs and
 * stocks must be loaded beforehand. A name that resolves to nothing ends in Fail, and the code
 * after such a call relies on Fail not returning.
 */
#include "store/items/StoreItems_SO.h"

#include "core/data/DataAsset.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "engine/assets/DataReader.h"
#include "store/items/StorePriceInApp.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Currency_SO.h"

#include <array>
#include <string_view>

namespace {

// In these tables a name's position is cast to the enum value, so the order must follow the enum:
// "Subscription" at index 2 becomes InAppProductType::Subscription. Inserting or reordering a name
// changes what existing data means.
constexpr std::array<std::string_view, 3> kProductTypeNames = {"Consumable", "NonConsumable", "Subscription"};
constexpr std::array<std::string_view, 3> kPackFrontKindNames = {"Daily", "Premium", "Featured"};
constexpr std::array<std::string_view, 4> kSaveNameNames = {"NONE", "DAILY_PACKS", "PREMIUM_PACKS", "OFFERS"};
constexpr std::array<std::string_view, 3> kStockKindNames = {"DAILY_FREE_PACK", "DAILY_BASIC_PACK", "DAILY_REWARDED_PACK"};

} // namespace

StoreItems_SO& StoreItems_SO::Instance() { return DataAsset<StoreItems_SO>::Instance(); }

// Unload has to come first, because Instance would otherwise hand back the store already loaded.
// Item and product pointers taken before this call do not belong to the new store and have to be
// looked up again by name.
StoreItems_SO& StoreItems_SO::LoadFresh() {
    DataAsset<StoreItems_SO>::Unload();
    return Instance();
}

// A linear search for the exact name. While LoadItems runs, it sees only the items already added,
// which is what the duplicate check there depends on.
StoreItem* StoreItems_SO::FindItem(const std::string& name) const {
    for (const auto& item : items_)
        if (item->name == name) return item.get();
    return nullptr;
}

InAppProduct_SO* StoreItems_SO::FindProduct(const std::string& name) const {
    for (const auto& product : products_)
        if (product->name == name) return product.get();
    return nullptr;
}

void StoreItems_SO::Load(const engine::DataReader& data) {
    LoadProducts(data["products"]);
    LoadItems(data["items"]);

    // The lists are emptied or assigned anew, so loading twice does not double the fronts.
    staticPackFronts.clear();
    const engine::DataReader packFronts = data["staticPackFronts"];
    for (std::size_t i = 0; i < packFronts.Size(); ++i) {
        const engine::DataReader front = packFronts.At(i);
        const auto kind = static_cast<PackStoreFrontKind>(datatables::EnumIndex(front["kind"], kPackFrontKindNames));
        StoreItem* item = ItemNamed(front["item"]);
        // This asks for a pack reward, not for a pack: an item whose pack is filled at run time
        // passes with the pack still null.
        if (!item->FirstPackReward()) front["item"].Fail("a pack front sells an item with a pack reward");
        if (kind == PackStoreFrontKind::Daily && !item->hasStock) front["item"].Fail("a daily pack front sells an item with a stock");
        staticPackFronts.emplace_back(kind, item);
    }
    // Shared by the front, extra and rarity lists, so an unknown item name is refused in the same
    // way in each.
    const auto readItems = [this](const engine::DataReader& list) {
        return list.List<StoreItem*>([this](const engine::DataReader& node) { return ItemNamed(node); });
    };
    currencyFronts = readItems(data["currencyFronts"]);
    // rewards.front() needs no emptiness check because LoadItems refuses an item without rewards.
    // Cash or gold in a later place of the list does not satisfy this test.
    for (std::size_t i = 0; i < currencyFronts.size(); ++i)
        if (!dynamic_cast<CashStoreReward*>(currencyFronts[i]->rewards.front().get()) &&
            !dynamic_cast<GoldStoreReward*>(currencyFronts[i]->rewards.front().get())) data["currencyFronts"].At(i).Fail("a currency front sells an item whose first reward is cash or gold");
    nonConsumableFronts = readItems(data["nonConsumableFronts"]);
    // An extra-discounted price passes as well, since its class derives from StorePriceInApp.
    for (std::size_t i = 0; i < nonConsumableFronts.size(); ++i)
        if (!dynamic_cast<StorePriceInApp*>(nonConsumableFronts[i]->StorePriceOf()))
            data["nonConsumableFronts"].At(i).Fail("a one-time front sells an item with a real-money price");
    extraStoreItems = data.Has("extraStoreItems") ? readItems(data["extraStoreItems"]) : std::vector<StoreItem*>{};

    // Reset before reading, because a rarity absent from the table is skipped below and would
    // otherwise keep its items from an earlier load.
    rarityStoreItems = {};
    if (data.Has("rarityStoreItems")) {
        const engine::DataReader table = data["rarityStoreItems"];
        // The index into kRarityNames is cast to Rarity, so the two must stay in the same order.
        for (std::size_t r = 0; r < datatables::kRarityNames.size(); ++r) {
            const std::string rarityName(datatables::kRarityNames[r]);
            if (!table.Has(rarityName)) continue;
            rarityStoreItems.rarityStoreItemDictionary[static_cast<Rarity>(r)] = readItems(table[rarityName]);
        }
    }
}

void StoreItems_SO::LoadProducts(const engine::DataReader& list) {
    products_.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::DataReader node = list.At(i);
        auto product = std::make_unique<InAppProduct_SO>();
        product->name = node["name"].String();
        // The product joins products_ only at the end of the loop body, so FindProduct compares it
        // with earlier ones alone. Of two products with one name, the second is the one reported.
        if (product->name.empty() || FindProduct(product->name)) node["name"].Fail("needs a name of its own");
        product->productType = static_cast<InAppProductType>(datatables::EnumIndex(node["productType"], kProductTypeNames));
        product->StoreID = node["StoreID"].String();
        if (product->StoreID.empty()) node["StoreID"].Fail("is empty");
        // A purchase is requested by StoreID, so two products sharing one could not be told apart
        // there, even under different names.
        for (const auto& other : products_)
            if (other->StoreID == product->StoreID) node["StoreID"].Fail("is the id of another product");
        product->AttributionEventId = node["AttributionEventId"].String();
        // A price of 0 is accepted; PercentOff then answers 0 when this product is the one a
        // discount is measured against.
        product->DummyPrice = node["DummyPrice"].Double(0, 10000);
        products_.push_back(std::move(product));
    }
}

// Each item is built completely before it moves into items_, so a failed check never leaves a
// half-read item in the list.
void StoreItems_SO::LoadItems(const engine::DataReader& list) {
    items_.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::DataReader node = list.At(i);
        auto item = std::make_unique<StoreItem>();
        item->name = node["name"].String();
        if (item->name.empty() || FindItem(item->name)) node["name"].Fail("needs a name of its own");
        item->specialPackName = node.StringOr("specialPackName", "");
        item->storeItemRewardContentType =
            static_cast<StoreItemRewardContentType>(datatables::EnumIndex(node["contentType"], datatables::kStoreItemRewardContentTypeNames));
        item->storePrice = ReadPrice(node["price"]);
        // The flag is not kept on the item; it only lets a pack reward without a pack through the
        // check below.
        const bool packFilledAtRunTime = node.BoolOr("packFilledAtRunTime", false);
        const engine::DataReader rewards = node["rewards"];
        if (rewards.Size() == 0) rewards.Fail("an item gives at least one reward");
        for (std::size_t r = 0; r < rewards.Size(); ++r) {
            auto reward = ReadReward(rewards.At(r));
            if (auto* pack = dynamic_cast<PackStoreReward*>(reward.get())) {
                // Tested before the reward is added, so FirstPackReward sees only the earlier
                // ones: the first pack passes and a second one fails.
                if (item->FirstPackReward())
                    rewards.At(r).Fail("\"Pack Store Reward can only be 1. You cannot set more than one Pack Store Reward into this list");
                if (!pack->pack && !packFilledAtRunTime)
                    rewards.At(r)["pack"].Fail("\"Pack Store Reward can not be empty (If it's not a Pack_LiveOps_SO)");
            }
            item->rewards.push_back(std::move(reward));
        }
        // The presence of "stock" is what gives an item a stock, and it makes "restockCountdown"
        // required too. Without it the item keeps its defaults: no stock, a null stockSO and the
        // NONE timer.
        if (node.Has("stock")) {
            const engine::DataReader stockNode = node["stock"];
            const int kind = datatables::EnumIndex(stockNode, kStockKindNames);
            // The name table starts at 0 but the stock types used here start at 1:
            // DAILY_BASIC_PACK has index 1 and is looked up as StockType 2.
            item->stockSO = GlobalVariablesHolder_SO::Instance().stockContainer.StockOf(static_cast<StockType>(kind + 1));
            if (!item->stockSO) stockNode.Fail("names a stock kind the stock container does not list");
            // Set only after the null check, so a loaded item with hasStock also has a stockSO.
            item->hasStock = true;
            item->saveNameOfUnbiasedTimerIfStockHasFinished =
                static_cast<UnbiasedTimerSaveNames>(datatables::EnumIndex(node["restockCountdown"], kSaveNameNames));
        }
        items_.push_back(std::move(item));
    }
}

// The "kind" text picks the class, and each branch reads only the fields of its own kind. The
// caller owns the price, but the products it points at stay owned by products_.
std::unique_ptr<StorePrice> StoreItems_SO::ReadPrice(const engine::DataReader& node) const {
    const std::string kind = node["kind"].String();
    const auto product = [this](const engine::DataReader& field) {
        InAppProduct_SO* found = FindProduct(field.String());
        if (!found) field.Fail("names no product of \"products\"");
        return found;
    };
    if (kind == "Cash") {
        auto price = std::make_unique<StorePriceCash>();
        price->price = node["price"].Double(0, 1e300);
        return price;
    }
    if (kind == "Gold") {
        auto price = std::make_unique<StorePriceGold>();
        price->price = node["price"].Double(0, 1e9);
        // The mere presence of the percentage switches the deal on, so an authored 0 means a deal
        // is available with nothing taken off.
        price->IsBuy5DealAvailable = node.Has("buy5DealDiscountPercentage");
        price->buy5DealDiscountPercentage = node.IntOr("buy5DealDiscountPercentage", 0, 0, 100);
        return price;
    }
    if (kind == "InApp") {
        auto price = std::make_unique<StorePriceInApp>();
        price->originalInAppProductSo = product(node["original"]);
        // A discounted product may be authored while the discount is off; an active discount
        // without a product is refused.
        if (node.Has("discounted")) price->discountedInAppProductSo = product(node["discounted"]);
        price->IsDiscountActive = node.BoolOr("IsDiscountActive", false);
        if (price->IsDiscountActive && !price->discountedInAppProductSo) node["IsDiscountActive"].Fail("needs a \"discounted\" product");
        return price;
    }
    if (kind == "ExtraDiscountedInApp") {
        // All three products are required here. The ratio is not read from the data, so the price
        // starts with the default of its class.
        auto price = std::make_unique<StorePriceExtraDiscountedInApp>();
        price->originalInAppProductSo = product(node["original"]);
        price->discountedInAppProductSo = product(node["discounted"]);
        price->extraDiscountedInAppProductSo = product(node["extraDiscounted"]);
        return price;
    }
    if (kind == "RewardedVideo") return std::make_unique<StorePriceRewardedVideo>();
    if (kind == "Free") return std::make_unique<StorePriceFree>();
    node["kind"].Fail("is no price kind (Cash, Gold, InApp, ExtraDiscountedInApp, RewardedVideo or Free)");
}

std::unique_ptr<StoreReward_BASE> StoreItems_SO::ReadReward(const engine::DataReader& node) const {
    const std::string kind = node["kind"].String();
    // Cash and gold packs share one catalogue type, so the name lookup alone would accept either;
    // the cash flag makes a gold pack under a "Cash" reward fail.
    const auto currencyPack = [](const engine::DataReader& field, bool cash) {
        auto* pack = AllPacks_SO::Instance().FindPack<Pack_Currency_SO>(field.String());
        if (!pack) field.Fail("names no currency pack of the pack catalogue");
        if (pack->IsCashPack() != cash) field.Fail(cash ? "names a gold pack where a cash pack is needed" : "names a cash pack where a gold pack is needed");
        return pack;
    };
    if (kind == "Pack") {
        auto reward = std::make_unique<PackStoreReward>();
        // A missing or empty name leaves the pack null without complaint, because only LoadItems
        // knows whether the item may be filled at run time.
        const std::string packName = node.StringOr("pack", "");
        if (!packName.empty()) {
            reward->pack = AllPacks_SO::Instance().FindPack(packName);
            if (!reward->pack) node["pack"].Fail("names no pack of the pack catalogue");
        }
        return reward;
    }
    if (kind == "Cash") {
        auto reward = std::make_unique<CashStoreReward>();
        reward->currencySO = currencyPack(node["currencyPack"], true);
        return reward;
    }
    if (kind == "Gold") {
        auto reward = std::make_unique<GoldStoreReward>();
        reward->currencySO = currencyPack(node["currencyPack"], false);
        return reward;
    }
    if (kind == "NoAds") return std::make_unique<NoAdsStoreReward>();
    if (kind == "TeamManager") return std::make_unique<TeamManagerStoreReward>();
    node["kind"].Fail("is no reward kind (Pack, Cash, Gold, NoAds or TeamManager)");
}

// Callers use the result without a null check.
StoreItem* StoreItems_SO::ItemNamed(const engine::DataReader& node) const {
    StoreItem* item = FindItem(node.String());
    if (!item) node.Fail("names no item of \"items\"");
    return item;
}
