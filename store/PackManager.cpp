#include "store/PackManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Random_SO.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

void PackManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("PackManager::Init");
    referenceManager = &refs;
    allPacks = &refs.AllPacks();
    freePack = allPacks->DailyFreePack();
    rewardedPack = allPacks->DailyAdsPack();
    freePackStock = refs.GlobalVariables().stockContainer.StockOf(StockType::DAILY_FREE_PACK);
    rewardedPackStock = refs.GlobalVariables().stockContainer.StockOf(StockType::DAILY_REWARDED_PACK);
    // The save is loaded after this, so the guarantee counters reach the packs with it.
    counters_.Use(allPacks);
    countersInstalled_.reset();
    countersInstalled_.emplace(&counters_);
    milestoneSources_.Use(allPacks);
    milestonesInstalled_.reset();
    milestonesInstalled_.emplace(&milestoneSources_);
    SetFromRemoteConfig();
}

void PackManager::SetFromRemoteConfig() {
    const RemoteConfigValuesHolder_SO* remote = referenceManager->GlobalVariables().RemoteConfigValuesHolder();
    if (!remote) {
        VDebug::LogError("No remote configuration values: the packs keep their authored values", true);
        return;
    }
    const std::pair<std::string_view, Pack_Random_SO*> dailyPacks[] = {{FreePackValuesKey, freePack}, {RewardedPackValuesKey, rewardedPack}};
    Stock_SO* const stocks[] = {freePackStock, rewardedPackStock};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [key, pack] = dailyPacks[i];
        if (!pack) {
            VDebug::LogError("The pack catalogue has no pack for " + std::string(key), true);
            continue;
        }
        std::string problem;
        const auto values = ParseRandomPackRemoteValues(remote->StringValueWithRemoteConfigName(key), problem);
        if (!values) {
            VDebug::LogError(std::string(key) + " is refused (" + problem + "): " + pack->name + " keeps its authored values", true);
            continue;
        }
        SetRates(*pack, stocks[i], *values);
    }

    const float multiplier = remote->FloatValueWithRemoteConfigName(CardCountMultiplierKey);
    if (!std::isfinite(multiplier) || multiplier < 0 || multiplier > MaxCardCountMultiplier) {
        VDebug::LogError(std::string(CardCountMultiplierKey) + " " + std::to_string(multiplier) +
                             " is out of range: the packs keep their authored card counts",
                         true);
        return;
    }
    SetCardCountMultiplier(multiplier);
}

bool PackManager::SetRates(Pack_Random_SO& pack, Stock_SO* stock, const RandomPackRemoteValues& values) {
    float sum = 0;
    if (pack.containsPlayer) sum += static_cast<float>(values.playerDropRate);
    if (pack.containsConsumable) sum += static_cast<float>(values.boosterDropRate);
    if (pack.containsCash) sum += static_cast<float>(values.cashDropRate);
    if (pack.containsHardCurrency) sum += static_cast<float>(values.goldDropRate);
    if (sum != 100) {
        VDebug::LogError("The remote rates of " + pack.name + " for the kinds it holds add up to " + std::to_string(static_cast<int>(sum)) +
                             ", not 100: it keeps its authored values",
                         true);
        return false;
    }
    pack.SetPlayerDropRate(static_cast<float>(values.playerDropRate));
    pack.SetConsumableDropRate(static_cast<float>(values.boosterDropRate));
    pack.SetCashDropRate(static_cast<float>(values.cashDropRate));
    pack.SetHardCurrencyDropRate(static_cast<float>(values.goldDropRate));
    if (stock) stock->defaultStockCount = values.stock;
    else VDebug::Log("No stock is listed for " + pack.name + ": its remote stock is not applied");
    return true;
}

void PackManager::SetCardCountMultiplier(float cardCountMultiplier) {
    if (!allPacks) return;
    for (const auto& [category, packs] : allPacks->pack_SOs)
        for (Pack_SO_Base* pack : packs) pack->SetCardCountMultiplier(cardCountMultiplier);
}

std::optional<RandomPackRemoteValues> PackManager::ParseRandomPackRemoteValues(std::string_view text, std::string& problem) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    RandomPackRemoteValues values;
    const std::pair<const char*, int*> members[] = {{"stock", &values.stock},
                                                    {"playerDropRate", &values.playerDropRate},
                                                    {"boosterDropRate", &values.boosterDropRate},
                                                    {"cashDropRate", &values.cashDropRate},
                                                    {"goldDropRate", &values.goldDropRate}};
    for (const auto& [name, target] : members) {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_number_integer()) {
            problem = std::string(name) + " is missing or not a whole number";
            return std::nullopt;
        }
        const auto value = found->get<long long>();
        const long long max = std::string_view(name) == "stock" ? 1000 : 100;
        if (value < 0 || value > max) {
            problem = std::string(name) + " " + std::to_string(value) + " is outside 0 to " + std::to_string(max);
            return std::nullopt;
        }
        *target = static_cast<int>(value);
    }
    return values;
}
