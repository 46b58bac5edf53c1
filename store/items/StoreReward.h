#pragma once

#include "core/analytics/GameAnalytics.h"

#include <string>

class Pack_SO_Base;
class Pack_Currency_SO;

// One reward of a store item, granted when the item is bought.
class StoreReward_BASE {
public:
    virtual ~StoreReward_BASE() = default;

    // The reward as a currency front shows it; "" for the kinds that show none.
    virtual std::string RewardToGiveString() const = 0;
    virtual void GiveReward(int /*amount*/) {}
    // How the analytics report names this reward.
    virtual GameAnalytics::StoreReward AnalyticsReward() const { return {}; }
};

// A card pack, opened once per item bought; the openings are saved before they are shown.
class PackStoreReward final : public StoreReward_BASE {
public:
    Pack_SO_Base* pack = nullptr;

    void SetLiveOpsPack(Pack_SO_Base* livePack) { pack = livePack; }
    std::string RewardToGiveString() const override { return ""; }
    void GiveReward(int amount) override;
    GameAnalytics::StoreReward AnalyticsReward() const override;
};

// Minutes of income in cash, through its currency pack; each item bought opens the pack once.
class CashStoreReward final : public StoreReward_BASE {
public:
    Pack_Currency_SO* currencySO = nullptr;

    int MinutesToGiveForCash() const;
    float HoursToGiveForCash() const { return static_cast<float>(MinutesToGiveForCash()) / 60.0f; }
    std::string RewardToGiveString() const override;
    void GiveReward(int amount) override;
    GameAnalytics::StoreReward AnalyticsReward() const override;
};

// An amount of gold, through its currency pack; each item bought opens the pack once.
class GoldStoreReward final : public StoreReward_BASE {
public:
    Pack_Currency_SO* currencySO = nullptr;

    int AmountToGive() const;
    Pack_Currency_SO* CurrencySO() const { return currencySO; }
    std::string RewardToGiveString() const override;
    void GiveReward(int amount) override;
    GameAnalytics::StoreReward AnalyticsReward() const override;
};

// No more interstitial ads, for good.
class NoAdsStoreReward final : public StoreReward_BASE {
public:
    std::string RewardToGiveString() const override { return ""; }
    void GiveReward(int amount) override;
    GameAnalytics::StoreReward AnalyticsReward() const override;
};

// The team manager, for good.
class TeamManagerStoreReward final : public StoreReward_BASE {
public:
    std::string RewardToGiveString() const override { return ""; }
    void GiveReward(int amount) override;
    GameAnalytics::StoreReward AnalyticsReward() const override;
};
