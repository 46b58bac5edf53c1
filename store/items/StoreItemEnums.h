#pragma once

// The colour set of a store item's cards and detail texts: the rarity of its first pack, or one of
// the daily packs' (which share one set).
enum class StoreItemRewardContentType : int {
    rarity_of_first_pack_in_rewards_list = 0,
    daily_free_pack = 1,
    daily_basic_pack = 2,
    daily_ads_pack = 3,
};

// Which product of an extra-discounted real-money price is on sale.
enum class StoreItemInAppDiscountRatio : int { Original = 0, Discounted = 1, ExtraDiscounted = 2 };

// How many of an item one gold click buys.
enum class BuyPackAmount : int { Buy_1 = 1, Buy_5 = 5 };

// What a pack front of the store shows: a daily pack (stock and restock), a premium pack, or the
// featured pack.
enum class PackStoreFrontKind : int { Daily = 0, Premium = 1, Featured = 2 };
