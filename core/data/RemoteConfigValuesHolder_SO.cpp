#include "core/data/RemoteConfigValuesHolder_SO.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/text/VDebug.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <stdexcept>

void RemoteConfigValuesHolder_SO::Load(const engine::DataReader& data) {
    remoteConfigValues.clear();
    liveOpsPack_RemoteConfigValuesList.clear();
    const auto list = data["remoteConfigValues"];
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        std::string name = entry["name"].String();
        if (name.empty()) entry["name"].Fail("a remote config value needs a name");
        if (!names.insert(name).second) entry["name"].Fail("the name \"" + name + "\" is given twice");
        const auto kindNode = entry["kind"];
        std::string defaultValue = entry["defaultValue"].String();
        auto value = RemoteConfig_Base::Create(kindNode.String(), std::move(name), std::move(defaultValue));
        if (!value) kindNode.Fail("unknown kind \"" + kindNode.String() + "\" (expected Bool, Int, Float or String)");
        if (!value->ParseDefault() || !value->TypeCheckForEditor(value->DefaultValue))
            entry["defaultValue"].Fail(std::string(RemoteConfig_Base::WrongTypeMessage) + " (\"" + value->DefaultValue + "\" is no " +
                                       value->KindName() + " value)");
        remoteConfigValues.push_back(std::move(value));
    }
}

std::unique_ptr<RemoteConfigValuesHolder_SO> RemoteConfigValuesHolder_SO::LoadByName(std::string_view resourceName) {
    auto holder = std::make_unique<RemoteConfigValuesHolder_SO>();
    const auto document = engine::ResourceLoader::Default().Load(resourceName);
    holder->Load(engine::DataReader(*document, std::string(resourceName)));
    return holder;
}

const engine::RemoteConfigService* RemoteConfigValuesHolder_SO::Service() const {
    if (source_ == Source::Given) return service_;
    if (source_ == Source::None) return nullptr;
    try {
        return PlatformServices::Current().remoteConfig;
    } catch (const std::logic_error&) {
        return nullptr; // no platform services installed (tools, tests)
    }
}

void RemoteConfigValuesHolder_SO::InitRemoteConfigValue(RemoteConfig_Base::Defaults& defaults) const {
    for (const auto& value : remoteConfigValues) value->Init(defaults);
}

void RemoteConfigValuesHolder_SO::DisplayValuesForDebug() const {
    const auto* service = Service();
    for (const auto& value : remoteConfigValues) VDebug::Log("RemoteConfigManager - " + value->NameAndValueForDebug(service));
}

const RemoteConfig_Base* RemoteConfigValuesHolder_SO::Find(std::string_view name) const {
    for (const auto& value : remoteConfigValues)
        if (value->RemoteConfigName() == name) return value.get();
    engine::Log::Error("!!!!!!! THERE IS NO REMOTE CONFIG ITEM WITH NAME " + std::string(name));
    engine::Log::Error("!!!!!!! OR the remote config so is not dragged on RemoteConfigValuesSO " + std::string(name));
    return nullptr;
}

int RemoteConfigValuesHolder_SO::IntValueWithRemoteConfigName(std::string_view name) const {
    const auto* value = Find(name);
    return value ? RemoteConfig_Base::AsInt(value->Value(Service())) : 0;
}

float RemoteConfigValuesHolder_SO::FloatValueWithRemoteConfigName(std::string_view name) const {
    const auto* value = Find(name);
    return value ? RemoteConfig_Base::AsFloat(value->Value(Service())) : 0.0f;
}

bool RemoteConfigValuesHolder_SO::BoolValueWithRemoteConfigName(std::string_view name) const {
    const auto* value = Find(name);
    return value ? RemoteConfig_Base::AsBool(value->Value(Service())) : false;
}

std::string RemoteConfigValuesHolder_SO::StringValueWithRemoteConfigName(std::string_view name) const {
    const auto* value = Find(name);
    return value ? RemoteConfig_Base::AsString(value->Value(Service())) : std::string();
}

const std::vector<LiveOpsPack_RemoteConfigValues>& RemoteConfigValuesHolder_SO::LiveOpsPackRemoteConfigValues() {
    if (!liveOpsPack_RemoteConfigValuesList.empty()) return liveOpsPack_RemoteConfigValuesList;
    const auto* service = Service();
    for (const auto& value : remoteConfigValues) {
        if (value->RemoteConfigName().find("LiveOpsPack") == std::string::npos) continue;
        const std::string text = RemoteConfig_Base::AsString(value->Value(service));
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Log::Warning("RemoteConfigValuesHolder_SO: the value of " + value->RemoteConfigName() +
                                 " is not a live-operations pack record; skipped");
            continue;
        }
        LiveOpsPack_RemoteConfigValues record;
        bool valid = true;
        auto readInt = [&](const char* member, int& target) {
            if (!json.contains(member)) return;
            const auto& node = json[member];
            if (node.is_number_integer() && node.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                node.get<std::int64_t>() <= std::numeric_limits<int>::max())
                target = node.get<int>();
            else
                valid = false;
        };
        readInt("playerId", record.playerId);
        readInt("cardCount", record.cardCount);
        readInt("goldCurrencyID", record.goldCurrencyID);
        readInt("cashCurrencyID", record.cashCurrencyID);
        if (json.contains("isActive")) {
            if (json["isActive"].is_boolean())
                record.isActive = json["isActive"].get<bool>();
            else
                valid = false;
        }
        if (!valid) {
            engine::Log::Warning("RemoteConfigValuesHolder_SO: the value of " + value->RemoteConfigName() +
                                 " has a member of the wrong kind; skipped");
            continue;
        }
        if (record.isActive) liveOpsPack_RemoteConfigValuesList.push_back(record);
    }
    return liveOpsPack_RemoteConfigValuesList;
}
