#pragma once

#include "store/items/InAppProduct_SO.h"
#include "store/items/RarityStoreItemDictionary_SO.h"
#include "store/items/StoreItem.h"
#include "store/items/StoreItemEnums.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DataReader;
}


// The store as authored (assets/data/Store.json): the real-money products, every store item, and
// which items the store's fronts sell, in page order. It owns the products and the items; packs are
// named from the pack catalogue and stocks by kind from the global stock container. Every check
// fails naming the file and the field.
class StoreItems_SO {
public:
    static constexpr const char* ResourceName = "Store";
    static StoreItems_SO& Instance();
    // Reads the store again, against the packs and stocks loaded now (each new game scene does: a
    // reloaded pack catalogue must not leave the store pointing at the packs of the last one).
    static StoreItems_SO& LoadFresh();

    void Load(const engine::DataReader& data);

    std::vector<std::pair<PackStoreFrontKind, StoreItem*>> staticPackFronts;
    std::vector<StoreItem*> currencyFronts;
    std::vector<StoreItem*> nonConsumableFronts;
    std::vector<StoreItem*> extraStoreItems; // real-money items sold outside the store page
    RarityStoreItemDictionary_SO rarityStoreItems;

    const std::vector<std::unique_ptr<InAppProduct_SO>>& Products() const { return products_; }
    const std::vector<std::unique_ptr<StoreItem>>& Items() const { return items_; }
    StoreItem* FindItem(const std::string& name) const;
    InAppProduct_SO* FindProduct(const std::string& name) const;

private:
    void LoadProducts(const engine::DataReader& list);
    void LoadItems(const engine::DataReader& list);
    std::unique_ptr<StorePrice> ReadPrice(const engine::DataReader& node) const;
    std::unique_ptr<StoreReward_BASE> ReadReward(const engine::DataReader& node) const;
    StoreItem* ItemNamed(const engine::DataReader& node) const;

    std::vector<std::unique_ptr<InAppProduct_SO>> products_;
    std::vector<std::unique_ptr<StoreItem>> items_;
};
