#include "core/save/SaveManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace {
// Member names of the records.
constexpr const char* kLastPlayTime = "6";
constexpr const char* kTimeSinceFirstSession = "21";
constexpr const char* kTotalCash = "1";
constexpr const char* kTotalGold = "2";
constexpr const char* kSessionCount = "SessionCount";

engine::PreferenceStore& Store() { return *PlatformServices::Current().store; }

// A record that cannot be read is kept aside under "<key>.corrupt" so that nothing is lost,
// and the game goes on with that record's fresh values.
void KeepCorruptRecord(std::string_view key, const std::string& reason) {
    const std::string text = Store().GetString(key, "");
    Store().SetString(std::string(key) + ".corrupt", text);
    engine::Log::Error("save record \"" + std::string(key) + "\" cannot be read (" + reason +
                       "); kept as \"" + std::string(key) + ".corrupt\" and started afresh");
}

// Applies a stored record through apply, which reads every member before it changes anything
// and throws on a member of the wrong kind. Nothing is applied when there is no record.
template <typename Apply>
void LoadRecord(std::string_view key, Apply apply) {
    if (!Store().HasKey(key)) return;
    try {
        const nlohmann::json record = nlohmann::json::parse(Store().GetString(key, ""));
        if (!record.is_object()) throw std::runtime_error("not an object");
        apply(record);
    } catch (const std::exception& e) {
        KeepCorruptRecord(key, e.what());
    }
}

template <typename T>
T MemberOr(const nlohmann::json& record, const char* member, T fallback) {
    auto it = record.find(member);
    return it == record.end() ? fallback : it->get<T>();
}
} // namespace

void SaveManager::Init(ReferenceManager&) {
    engine::CallTrace::Mark("SaveManager::Init");
    LoadGlobalGameData();
    LoadCurrencyData();
}

void SaveManager::LoadGlobalGameData() {
    LoadRecord(GlobalDataKey, [](const nlohmann::json& record) {
        auto& globals = GlobalVariablesHolder_SO::Instance();
        const float timeSinceFirstSession = MemberOr(record, kTimeSinceFirstSession, globals.TimeSinceFirstSessionStart);
        engine::DateTime lastPlayTime = globals.lastPlayTime;
        if (record.contains(kLastPlayTime)) {
            auto parsed = engine::DateTime::Parse(record[kLastPlayTime].get<std::string>());
            if (!parsed) throw std::runtime_error("member \"6\" is not a date-time");
            lastPlayTime = *parsed;
        }
        globals.TimeSinceFirstSessionStart = timeSinceFirstSession;
        globals.lastPlayTime = lastPlayTime;
    });
}

void SaveManager::LoadCurrencyData() {
    LoadRecord(CurrencyDataKey, [](const nlohmann::json& record) {
        const double cash = MemberOr(record, kTotalCash, 0.0);
        const double gold = MemberOr(record, kTotalGold, 0.0);
        auto& holder = CurrencyManager_SO::Instance().CurrencyHolder();
        holder.totalCash.SetValue(cash);
        holder.totalGold.SetValue(gold);
    });
}

void SaveManager::SaveGlobalGameData(bool flush) {
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    nlohmann::json record = nlohmann::json::object();
    record[kLastPlayTime] = globals.lastPlayTime.ToString();
    record[kTimeSinceFirstSession] = globals.TimeSinceFirstSessionStart;
    Store().SetString(GlobalDataKey, record.dump());
    if (flush) Store().Flush();
}

void SaveManager::SaveCurrencyData(bool flush) {
    const auto& currency = CurrencyManager_SO::Instance();
    nlohmann::json record = nlohmann::json::object();
    record[kTotalCash] = currency.TotalCashAmount();
    record[kTotalGold] = currency.TotalGoldAmount();
    Store().SetString(CurrencyDataKey, record.dump());
    if (flush) Store().Flush();
}

void SaveManager::SaveData() {
    engine::CallTrace::Mark("SaveManager::SaveData");
    SaveGlobalGameData(false);
    SaveCurrencyData(false);
    Store().Flush();
}

int SaveManager::SessionCount() { return Store().GetInt(kSessionCount, 1); }

void SaveManager::SetSessionCount(int count) { Store().SetInt(kSessionCount, count); }
