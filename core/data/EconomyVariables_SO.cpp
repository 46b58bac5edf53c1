#include "core/data/EconomyVariables_SO.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/text/AbbreviatedNumber.h"
#include "engine/assets/DataReader.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxPrice = 1e300;

std::vector<double> ReadPrices(const engine::DataReader& node) {
    return node.List<double>([](const engine::DataReader& n) { return n.Double(0, kMaxPrice); });
}

RarityTable<float> ReadRarityFloats(const engine::DataReader& node, float min, float max) {
    return datatables::ReadRarityTable<float>(node, [=](const engine::DataReader& n) { return n.Float(min, max); });
}

void Warn(std::string_view remoteKey, const std::string& text) {
    engine::Log::Warning("EconomyVariables_SO: remote value " + std::string(remoteKey) + ": " + text);
}

} // namespace

void EconomyVariables_SO::Load(const engine::DataReader& data) {
    levelMultiplier = data["levelMultiplier"].Float(1.0001f, 100);
    baseXp = data["baseXp"].Float(0.0001f, 1e9f);
    upgradeBasePrice = data["upgradeBasePrice"].Double(0, kMaxPrice);
    upgradePriceGrowthMultiplier = data["upgradePriceGrowthMultiplier"].Double(1, 100);
    upgradePriceRarityMultipliers = ReadRarityFloats(data["upgradePriceRarityMultipliers"], 0, 1e6f);
    baseMoneyPerShotValue = data["baseMoneyPerShotValue"].Double(0, kMaxPrice);
    moneyPerShotValueGrowthRateByLevel = data["moneyPerShotValueGrowthRateByLevel"].Double(0, kMaxPrice);
    mpsValueRarityMultipliers = ReadRarityFloats(data["mpsValueRarityMultipliers"], 0, 1e6f);
    baseSpeedValue = data["baseSpeedValue"].Float(0.01f, 1000);
    speedIntervalStep = data["speedIntervalStep"].Float(0, 1000);
    maxSpeedVal = data["maxSpeedVal"].Float(0.01f, 1000);
    speedSubLevelCountPerLevel = data["speedSubLevelCountPerLevel"].Int(1, 1000);
    // Accuracy and critical chance are on the [0, 1] scale that the formulas clamp to.
    baseAccuracyValue = data["baseAccuracyValue"].Float(0, 1);
    maxAccuracyIncrease = data["maxAccuracyIncrease"].Float(0, 1);
    accuracyIntervalStep = data["accuracyIntervalStep"].Float(0, 1);
    accuracyValueRarityMultiplier = ReadRarityFloats(data["accuracyValueRarityMultiplier"], 0, 1);
    accuracySubLevelCountPerLevel = data["accuracySubLevelCountPerLevel"].Int(1, 1000);
    baseCriticalValue = data["baseCriticalValue"].Float(0, 1);
    maxCriticalIncrease = data["maxCriticalIncrease"].Float(0, 1);
    criticalIntervalStep = data["criticalIntervalStep"].Float(0, 1);
    criticalValueRarityMultiplier = ReadRarityFloats(data["criticalValueRarityMultiplier"], 0, 1000);
    critMultiplier = data["critMultiplier"].Float(1, 1000);
    criticalSubLevelCountPerLevel = data["criticalSubLevelCountPerLevel"].Int(1, 1000);
    if (maxSpeedVal > baseSpeedValue) data["maxSpeedVal"].Fail("the fastest speed (seconds per shot) must not be above baseSpeedValue");

    mapUnlockPrices = ReadPrices(data["mapUnlockPrices"]);
    {
        const auto node = data["mapUnlockLevels"];
        mapUnlockLevels = node.List<int>([](const engine::DataReader& n) { return n.Int(1, 100'000); });
        if (mapUnlockLevels.size() != mapUnlockPrices.size())
            node.Fail("expected one level per court (" + std::to_string(mapUnlockPrices.size()) + ", as mapUnlockPrices), found " +
                      std::to_string(mapUnlockLevels.size()));
    }
    {
        const auto node = data["mapMultipliersMinMaxValues"];
        mapMultipliersMinMaxValues = node.List<MapMultipliersMinMaxValues>([](const engine::DataReader& n) {
            MapMultipliersMinMaxValues range;
            range.minVal = n["minVal"].Float(0, 1e9f);
            range.maxVal = n["maxVal"].Float(0, 1e9f);
            if (range.maxVal < range.minVal) n["maxVal"].Fail("must not be below minVal");
            return range;
        });
        if (mapMultipliersMinMaxValues.size() != mapUnlockPrices.size())
            node.Fail("expected one range per court (" + std::to_string(mapUnlockPrices.size()) + ", as mapUnlockPrices), found " +
                      std::to_string(mapMultipliersMinMaxValues.size()));
    }
    {
        const auto node = data["slotUnlockPrices"];
        slotUnlockPrices = ReadPrices(node);
        if (slotUnlockPrices.size() != 5 * mapUnlockPrices.size())
            node.Fail("expected five slot prices per court (" + std::to_string(5 * mapUnlockPrices.size()) + "), found " +
                      std::to_string(slotUnlockPrices.size()));
    }
    {
        const auto node = data["boostersWithAdsRates"];
        boostersWithAdsRates = node.List<double>([](const engine::DataReader& n) { return n.Double(0, 100); });
        if (boostersWithAdsRates.size() != 4 * mapUnlockPrices.size())
            node.Fail("expected four rates per court (" + std::to_string(4 * mapUnlockPrices.size()) + "), found " +
                      std::to_string(boostersWithAdsRates.size()));
    }
}

void EconomyVariables_SO::InitWhenRemoteConfigIsDone(ReferenceManager& references) {
    engine::CallTrace::Mark("EconomyVariables_SO::InitWhenRemoteConfigIsDone");
    referenceManager = &references;
    const RemoteConfigValuesHolder_SO* remoteValues = GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
    if (!remoteValues) {
        engine::Log::Warning("EconomyVariables_SO: no remote config values are linked; the authored prices stay");
        return;
    }
    ApplyRemoteLists(*remoteValues);
}

void EconomyVariables_SO::ApplyRemoteLists(const RemoteConfigValuesHolder_SO& remoteValues) {
    const std::vector<std::string_view> fiveCourts = {"map1", "map2", "map3", "map4", "map5"};
    ApplyRemoteList(SlotUnlockPricesKey, remoteValues.StringValueWithRemoteConfigName(SlotUnlockPricesKey), fiveCourts, slotUnlockPrices);
    ApplyRemoteList(MapUnlockPricesKey, remoteValues.StringValueWithRemoteConfigName(MapUnlockPricesKey), {"prices"}, mapUnlockPrices);
    ApplyRemoteList(BoostersWithAdsRatesKey, remoteValues.StringValueWithRemoteConfigName(BoostersWithAdsRatesKey), fiveCourts,
                    boostersWithAdsRates);
}

int EconomyVariables_SO::ApplyRemoteList(std::string_view remoteKey, const std::string& jsonText,
                                         const std::vector<std::string_view>& members, std::vector<double>& list) {
    if (jsonText.empty()) {
        Warn(remoteKey, "empty; the authored list stays");
        return 0;
    }
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Warn(remoteKey, "not a valid JSON object; the authored list stays");
        return 0;
    }
    // Join the members in order (a missing member adds nothing); a member of the wrong kind makes
    // the whole value invalid.
    std::vector<const nlohmann::json*> entries;
    for (const auto member : members) {
        const auto it = json.find(member);
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_array()) {
            Warn(remoteKey, "member " + std::string(member) + " is not a list; the authored list stays");
            return 0;
        }
        for (const auto& entry : *it) entries.push_back(&entry);
    }
    if (entries.size() > list.size())
        Warn(remoteKey, std::to_string(entries.size() - list.size()) + " entries past the " + std::to_string(list.size()) +
                            " authored ones are ignored");

    int written = 0;
    const std::size_t count = std::min(entries.size(), list.size());
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& entry = *entries[i];
        std::optional<double> value;
        if (entry.is_string())
            value = abbreviated_number::Parse(entry.get<std::string>());
        else if (entry.is_number() && std::isfinite(entry.get<double>()) && entry.get<double>() >= 0)
            value = entry.get<double>();
        if (!value) {
            Warn(remoteKey, "entry " + std::to_string(i) + " is no number; the authored value " + nlohmann::json(list[i]).dump() + " stays");
            continue;
        }
        list[i] = *value;
        ++written;
    }
    return written;
}
