#include "core/save/SaveManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {
// Member names of the global record.
constexpr const char* kLastPlayTime = "6";
constexpr const char* kTimeSinceFirstSession = "21";

engine::PreferenceStore& Store() { return *PlatformServices::Current().store; }

// A record that cannot be read is kept aside under "<key>.corrupt" so that nothing is lost,
// and the game goes on with that record's fresh values.
void KeepCorruptRecord(std::string_view key, const std::string& text, const std::string& reason) {
    Store().SetString(std::string(key) + ".corrupt", text);
    engine::Log::Error("save record \"" + std::string(key) + "\" cannot be read (" + reason +
                       "); kept as \"" + std::string(key) + ".corrupt\" and started afresh");
}
} // namespace

void SaveManager::Init(ReferenceManager&) {
    engine::CallTrace::Mark("SaveManager::Init");
    LoadGlobalGameData();
}

void SaveManager::LoadGlobalGameData() {
    if (!Store().HasKey(GlobalDataKey)) return;
    const std::string text = Store().GetString(GlobalDataKey, "");
    auto& globals = GlobalVariablesHolder_SO::Instance();
    try {
        const nlohmann::json record = nlohmann::json::parse(text);
        if (!record.is_object()) throw std::runtime_error("not an object");
        float timeSinceFirstSession = globals.TimeSinceFirstSessionStart;
        engine::DateTime lastPlayTime = globals.lastPlayTime;
        if (auto it = record.find(kTimeSinceFirstSession); it != record.end())
            timeSinceFirstSession = it->get<float>();
        if (auto it = record.find(kLastPlayTime); it != record.end()) {
            auto parsed = engine::DateTime::Parse(it->get<std::string>());
            if (!parsed) throw std::runtime_error("member \"6\" is not a date-time");
            lastPlayTime = *parsed;
        }
        globals.TimeSinceFirstSessionStart = timeSinceFirstSession;
        globals.lastPlayTime = lastPlayTime;
    } catch (const std::exception& e) {
        KeepCorruptRecord(GlobalDataKey, text, e.what());
    }
}

void SaveManager::SaveGlobalGameData(bool flush) {
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    nlohmann::json record = nlohmann::json::object();
    record[kLastPlayTime] = globals.lastPlayTime.ToString();
    record[kTimeSinceFirstSession] = globals.TimeSinceFirstSessionStart;
    Store().SetString(GlobalDataKey, record.dump());
    if (flush) Store().Flush();
}

void SaveManager::SaveData() {
    engine::CallTrace::Mark("SaveManager::SaveData");
    SaveGlobalGameData(false);
    Store().Flush();
}
