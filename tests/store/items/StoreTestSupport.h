/*
 * Builds store items with a price and a pack reward in memory, and records the openings that such
 * an item asks for through the UI event. An OpenRequests has to exist before the rewards are
 * given, or the requests go unrecorded.
 */
#pragma once

#include "core/data/Card_Base_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Subscriptions.h"
#include "store/items/StoreItem.h"
#include "store/items/StorePrice.h"
#include "store/packs/Pack_SO_Base.h"

#include <memory>
#include <vector>

namespace storetest {

// A pack that can give the cards it is told; never opened here.
class FakePack final : public Pack_SO_Base {
public:
    std::vector<Card_Base_SO*> cards;
    std::vector<Card_Base_SO*> GetPossibleCards() const override { return cards; }
    std::vector<Card_Base_SO*> GetLoot() const override { return cards; }
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override { return {}; }
};

// The pack-opening requests raised, in order, with their spin flag.
struct OpenRequests {
    std::vector<Pack_SO_Base*> packs;
    std::vector<bool> spins;
    // Declared after the two vectors so that it is destroyed before them, as its listener writes
    // to both.
    engine::Subscriptions listening;
    OpenRequests() {
        listening.Add(UIEventManager::OnOpenCardPackOpenPanel, this, [this](Pack_SO_Base* pack, bool spin) {
            packs.push_back(pack);
            spins.push_back(spin);
        });
    }
};

// The item takes over the price, but the pack stays with the caller and must outlive the item's
// use of it.
inline std::unique_ptr<StoreItem> PackItem(const char* name, std::unique_ptr<StorePrice> price, Pack_SO_Base* pack) {
    auto item = std::make_unique<StoreItem>();
    item->name = name;
    item->storePrice = std::move(price);
    auto reward = std::make_unique<PackStoreReward>();
    reward->pack = pack;
    item->rewards.push_back(std::move(reward));
    return item;
}

// Price must have a public price field, as the gold and cash kinds do.
template <typename Price>
std::unique_ptr<StorePrice> PriceOf(double value) {
    auto price = std::make_unique<Price>();
    price->price = value;
    return price;
}

} // namespace storetest
