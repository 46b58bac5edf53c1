#pragma once

#include "core/data/RemoteConfigValues.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
class RemoteConfigService;
} // namespace engine

// One live-operations pack, a remote JSON record with members by name.
struct LiveOpsPack_RemoteConfigValues {
    int playerId = 0;
    int cardCount = 0;
    int goldCurrencyID = 0;
    int cashCurrencyID = 0;
    bool isActive = false;
};

// The remote-configured values the game reads by key. Authored as one data asset
// holding its values in order: {"remoteConfigValues": [{"name": ..., "kind": "Bool" | "Int" |
// "Float" | "String", "defaultValue": "..."}]}. The global holder links it by resource name.
//
// The reads ask the remote configuration service installed in PlatformServices each time (or the
// one given to UseService); with no service (none installed, or UseNoService) they give the parsed
// authored defaults.
class RemoteConfigValuesHolder_SO {
public:
    RemoteConfigValuesHolder_SO() = default;
    RemoteConfigValuesHolder_SO(const RemoteConfigValuesHolder_SO&) = delete;
    RemoteConfigValuesHolder_SO& operator=(const RemoteConfigValuesHolder_SO&) = delete;

    // Reads and validates the asset: every value needs a name, a known kind and a default that its
    // kind parses and that passes the authoring check; names are unique. Errors are
    // engine::AssetError naming the file and the field.
    void Load(const engine::DataReader& data);
    // Loads the asset of that resource name from the default resource loader.
    static std::unique_ptr<RemoteConfigValuesHolder_SO> LoadByName(std::string_view resourceName);

    const std::vector<std::unique_ptr<RemoteConfig_Base>>& RemoteConfigValues() const { return remoteConfigValues; }
    void Add(std::unique_ptr<RemoteConfig_Base> value) { remoteConfigValues.push_back(std::move(value)); }

    // Calls Init(defaults) of every value in order.
    void InitRemoteConfigValue(RemoteConfig_Base::Defaults& defaults) const;
    // VDebug::Log (not forced) of "RemoteConfigManager - " and NameAndValueForDebug, for every value.
    void DisplayValuesForDebug() const;

    // The first value in order whose name equals name exactly, read in the asked type. No such
    // value: two error lines go to engine::Log::Error (in every build) and the result is 0, 0,
    // false or "".
    int IntValueWithRemoteConfigName(std::string_view name) const;
    float FloatValueWithRemoteConfigName(std::string_view name) const;
    bool BoolValueWithRemoteConfigName(std::string_view name) const;
    std::string StringValueWithRemoteConfigName(std::string_view name) const;

    // The active live-operations packs of every value whose name contains "LiveOpsPack", cached
    // from the first scan that finds one; while none is active every call scans again. A text that
    // is not a valid record is skipped with a log line.
    const std::vector<LiveOpsPack_RemoteConfigValues>& LiveOpsPackRemoteConfigValues();

    // The service the reads ask: the one installed in PlatformServices (the default), the given
    // one, or none (the parsed authored defaults; tools and tests).
    void UseInstalledService() { source_ = Source::Installed; service_ = nullptr; }
    void UseService(const engine::RemoteConfigService& service) { source_ = Source::Given; service_ = &service; }
    void UseNoService() { source_ = Source::None; service_ = nullptr; }
    // The service the reads ask now, or null for none.
    const engine::RemoteConfigService* Service() const;

private:
    const RemoteConfig_Base* Find(std::string_view name) const;

    std::vector<std::unique_ptr<RemoteConfig_Base>> remoteConfigValues;
    std::vector<LiveOpsPack_RemoteConfigValues> liveOpsPack_RemoteConfigValuesList;
    enum class Source { Installed, Given, None };
    Source source_ = Source::Installed;
    const engine::RemoteConfigService* service_ = nullptr;
};
