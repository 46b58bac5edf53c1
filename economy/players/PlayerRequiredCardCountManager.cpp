#include "economy/players/PlayerRequiredCardCountManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace {

constexpr const char* kLogPrefix = "PlayerRequiredCardCountManager: ";

// A missing or null member is an empty list; a member of another kind fails the whole record.
bool ReadList(const nlohmann::json& record, const char* member, std::vector<int>& out) {
    const auto it = record.find(member);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& entry : *it) {
        if (!entry.is_number_integer()) return false;
        const auto value = entry.get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
        out.push_back(static_cast<int>(value));
    }
    return true;
}

} // namespace

void PlayerRequiredCardCountManager::Init() {
    engine::CallTrace::Mark("PlayerRequiredCardCountManager::Init");
    const RemoteConfigValuesHolder_SO* remoteValues = GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
    if (!remoteValues) {
        engine::Log::Warning(std::string(kLogPrefix) + "no remote config values are linked; the authored card counts stay");
        return;
    }
    const auto data = Parse(remoteValues->StringValueWithRemoteConfigName(RemoteConfigKey));
    if (data) Apply(*data, GameContstansHolder_SO::Instance().cardsNeededForNextStar);
}

std::optional<PlayerRequiredCardCountManager::RemoteConfigCardCountData> PlayerRequiredCardCountManager::Parse(std::string_view jsonText) {
    if (jsonText.empty()) return std::nullopt;
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    RemoteConfigCardCountData data;
    if (json.is_discarded() || !json.is_object() || !ReadList(json, "commonCards", data.commonCards) ||
        !ReadList(json, "rareCards", data.rareCards) || !ReadList(json, "epicCards", data.epicCards) ||
        !ReadList(json, "legendaryCards", data.legendaryCards)) {
        engine::Log::Warning(std::string(kLogPrefix) + "remote value " + std::string(RemoteConfigKey) +
                             " is not a card-count record; the authored card counts stay");
        return std::nullopt;
    }
    return data;
}

void PlayerRequiredCardCountManager::Apply(const RemoteConfigCardCountData& data, StarRarityTable& table) {
    const std::vector<int>* lists[kRarityCount] = {&data.commonCards, &data.rareCards, &data.epicCards, &data.legendaryCards};
    for (std::size_t rarity = 0; rarity < kRarityCount; ++rarity) {
        const std::vector<int>& list = *lists[rarity];
        if (list.size() > table.size())
            engine::Log::Warning(std::string(kLogPrefix) + std::string(datatables::kRarityNames[rarity]) + " has " + std::to_string(list.size()) +
                                 " card counts; only the first " + std::to_string(table.size()) + " are used");
        for (std::size_t i = 0; i < list.size() && i < table.size(); ++i) table[i][rarity] = list[i];
    }
}
