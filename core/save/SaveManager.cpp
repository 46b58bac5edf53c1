#include "core/save/SaveManager.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/save/AllBoosterData.h"
#include "core/save/AllPlayerData.h"
#include "core/save/AnalyticsListenerData.h"
#include "core/save/CurrencyData.h"
#include "core/save/SaveFlusher.h"
#include "core/save/GlobalGameData.h"
#include "core/save/GuaranteedPackCounters.h"
#include "core/save/TutorialData.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/store/AsideCopy.h"
#include "engine/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {
using savejson::Json;

constexpr std::string_view kRecordKeys[] = {
    SaveManager::GlobalDataKey,        SaveManager::AllMapDataKey,           SaveManager::AllPlayerDataKey,
    SaveManager::AllBoosterDataKey,    SaveManager::AllQuestDataKey,         SaveManager::AllGuaranteePacketDataKey,
    SaveManager::CurrencyDataKey,      SaveManager::StockDataKey,            SaveManager::TutorialDataKey,
    SaveManager::AnalyticsListenerDataKey, SaveManager::BoosterActiveTimerDataKey, SaveManager::BoosterCooldownTimerDataKey,
    SaveManager::DunkDataKey,
};

constexpr const char* kTutorialEnd = "tutorial_end";
constexpr const char* kSessionCount = "SessionCount";
constexpr const char* kLastNewCourtOfferCourtIndex = "LastNewCourtOfferCourtIndex";
constexpr const char* kLastNewCourtOfferSlotIndex = "LastNewCourtOfferSlotIndex";

engine::PreferenceStore& Store() { return *PlatformServices::Current().store; }

// A record that cannot be read is kept aside under "<key>.corrupt" (numbered when that holds an
// earlier one) so that nothing is lost, and the game goes on with that record's fresh values.
void KeepCorruptRecord(std::string_view key, const std::string& reason) {
    const std::string text = Store().KindOf(key) == engine::PreferenceKind::Int ? std::to_string(Store().GetInt(key, 0))
                                                                               : Store().GetString(key, "");
    const std::string keptAs = engine::KeepAsideCopy(Store(), key, text);
    engine::Log::Error("save record \"" + std::string(key) + "\" cannot be read (" + engine::Log::Excerpt(reason, 200) +
                       "); kept as \"" + keptAs + "\" and started afresh");
}

// The records the current load set aside, in load order.
std::vector<std::string_view>& SetAside() {
    static std::vector<std::string_view> keys;
    return keys;
}

// The stored record read by read, or none when the key is absent or the record cannot be read
// (then it is kept aside). read builds the whole record before anything is applied.
template <typename Read>
auto LoadRecord(std::string_view key, Read read) -> std::optional<decltype(read(std::declval<const Json&>()))> {
    if (!Store().HasKey(key)) return std::nullopt;
    try {
        if (Store().KindOf(key) != engine::PreferenceKind::String) throw std::runtime_error("not a text");
        const Json record = Json::parse(Store().GetString(key, ""));
        if (!record.is_object()) throw std::runtime_error("not an object");
        return read(record);
    } catch (const std::exception& e) {
        KeepCorruptRecord(key, e.what());
        SetAside().emplace_back(key);
        return std::nullopt;
    }
}

// The records as they are filled for saving, and the text they are written as: kept from save to
// save, so that saving allocates nothing once they have held the game's records.
struct Scratch {
    GlobalGameData global;
    AllMapData maps;
    AllPlayerData players;
    AllBoosterData boosters;
    CurrencyData currency;
    BoosterTimerData timers;
    AnalyticsListenerData analytics;
    std::string text;
};

Scratch& Reused() {
    static Scratch scratch;
    return scratch;
}

// A record holding a number that is not a number is not written: the stored text stays, and the
// refusal is said once until the record can be written again.
template <typename Record>
void Write(std::string_view key, const Record& record, bool flush) {
    static std::set<std::string, std::less<>> refused;
    std::string& text = Reused().text;
    text.clear();
    bool whole = true;
    try {
        savejson::Writer writer(text); // the text is complete once the writer is gone
        record.Write(writer);
    } catch (const engine::JsonWriter::NotANumber&) {
        whole = false;
    }
    if (!whole) {
        if (refused.emplace(key).second)
            engine::Log::Error("save record \"" + std::string(key) + "\" holds a number that is not a number; "
                               "it is not saved, and the text saved before stays");
    } else {
        if (auto it = refused.find(key); it != refused.end()) refused.erase(it);
        Store().SetString(key, text);
    }
    SaveManager::SavePrefs(flush);
}

// The dictionary records refuse to overwrite the store with nothing (a catalogue not loaded).
bool RefuseEmpty(bool empty) {
    if (empty) VDebug::LogError(SaveManager::EmptyRecordError);
    return empty;
}
} // namespace

SaveManager::~SaveManager() {
    if (instance != this) return;
    instance = nullptr;
    recordsLoaded = false;
}

void SaveManager::Init(ReferenceManager& refs) {
    engine::CallTrace::Mark("SaveManager::Init");
    if (instance && instance != this) {
        engine::Log::Warning("a second SaveManager was started; it loads nothing");
        return;
    }
    instance = this;
    referenceManager = &refs;
    LoadAll();
}

void SaveManager::LoadAll() {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    auto& maps = AllMaps_SO::Instance();
    auto& players = AllPlayerCards_SO::Instance();
    auto& boosters = AllBoosterCards_SO::Instance();
    kept = Kept{};
    SetAside().clear();
    // The start grant wrote the courts and the players in the flush that set its flag: a save with
    // the flag and without one of them lost it (a damaged file that gave up the row).
    const bool saveExists = Store().HasKey(FirstSessionManager::StartGrantDoneKey);
    const auto lost = [saveExists](std::string_view key) { return saveExists && !Store().HasKey(key); };
    const bool courtsMissing = lost(AllMapDataKey), playersMissing = lost(AllPlayerDataKey);

    // Each record is read whole and checked against the catalogues before any of it is applied.
    const auto checked = [](auto read, auto check) {
        return [read, check](const Json& json) {
            auto record = read(json);
            check(record);
            return record;
        };
    };
    const int courtCount = static_cast<int>(maps.Map_SOs().size());
    LoadRecord(GlobalDataKey, checked(GlobalGameData::FromJson, [&](GlobalGameData& r) { r.CheckRanges(courtCount); }))
        .value_or(GlobalGameData{})
        .SetGlobalVariablesWithLoadedData(globals);

    // A fresh record is built only when none was loaded.
    if (auto loaded = LoadRecord(AllMapDataKey, checked(AllMapData::FromJson, [&](const AllMapData& r) { r.CheckRanges(players); })))
        kept.maps = std::move(*loaded);
    else
        kept.maps = AllMapData::CreateMapVariablesDataForAllMaps(maps);
    kept.maps.Apply(maps);

    if (auto loaded = LoadRecord(AllPlayerDataKey, checked(AllPlayerData::FromJson, [&](AllPlayerData& r) { r.CheckRanges(players); })))
        loaded->Apply(players);
    else
        AllPlayerData::CreatePlayerVariablesDataForAllPlayers(players).Apply(players);

    if (auto loaded = LoadRecord(AllBoosterDataKey, checked(AllBoosterData::FromJson, [](AllBoosterData& r) { r.CheckRanges(); })))
        loaded->Apply(boosters);
    else
        AllBoosterData::CreateBoosterVariablesDataForAllBoosters(boosters).Apply(boosters);

    kept.quests = LoadRecord(AllQuestDataKey, AllQuestData::FromJson).value_or(AllQuestData{});
    kept.guaranteedPacks = LoadRecord(AllGuaranteePacketDataKey, AllGuaranteedInXPackData::FromJson).value_or(AllGuaranteedInXPackData{});
    GuaranteedPackCounters::Current().LoadCounters(kept.guaranteedPacks);

    LoadRecord(CurrencyDataKey, checked(CurrencyData::FromJson, [](const CurrencyData& r) { r.CheckRanges(); }))
        .value_or(CurrencyData{})
        .SetVariablesWithLoadedData(CurrencyManager_SO::Instance());

    kept.stock = LoadRecord(StockDataKey, StockData::FromJson).value_or(StockData{});
    kept.stock.ApplyTo(globals.stockContainer);
    // The saved timers wait in the global lists until the booster manager restores them.
    const auto timers = checked(BoosterTimerData::FromJson,
                                [&](const BoosterTimerData& r) { r.CheckRanges(boosters, maps, players); });
    globals.activeBoosterTimers = LoadRecord(BoosterActiveTimerDataKey, timers).value_or(BoosterTimerData{}).ToTimers();
    globals.boosterCooldownTimers = LoadRecord(BoosterCooldownTimerDataKey, timers).value_or(BoosterTimerData{}).ToTimers();

    auto tutorial = std::make_shared<TutorialData>(LoadRecord(TutorialDataKey, TutorialData::FromJson).value_or(TutorialData{}));
    tutorial->MigrateOldForm();
    globals.TutorialData = std::move(tutorial);

    LoadRecord(AnalyticsListenerDataKey, AnalyticsListenerData::FromJson)
        .value_or(AnalyticsListenerData{})
        .SetWithLoadedData(AnalyticsListenerVariables_SO::Instance());

    kept.dunk = LoadRecord(DunkDataKey, DunkData::FromJson).value_or(DunkData{});

    startedAfresh.clear();
    for (const std::string_view key : kRecordKeys) {
        const bool setAside = std::find(SetAside().begin(), SetAside().end(), key) != SetAside().end();
        if (setAside || (key == AllMapDataKey && courtsMissing) || (key == AllPlayerDataKey && playersMissing))
            startedAfresh.push_back(key);
    }
    RestoreWhatOthersNeed();
    recordsLoaded = true;
}

// The courts seat player cards and the start grant owns them: a fresh one of the two records must
// not leave the game with nobody to play; the global record counts the cards' stamps. Fresh players own no card, so every seat is cleared and
// the start grant runs again at the first court load; fresh courts seat nobody, so an owned card
// (the start player's when owned) takes the first slot of the first court, the one court open.
void SaveManager::RestoreWhatOthersNeed() {
    const auto afresh = [](std::string_view key) {
        return std::find(startedAfresh.begin(), startedAfresh.end(), key) != startedAfresh.end();
    };
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
    const auto owned = [&cards](int id) {
        const auto it = std::find_if(cards.begin(), cards.end(), [id](const Card_Player_SO* c) { return c->id == id; });
        return it != cards.end() && (*it)->lockStatus == LockStatus::UNLOCKED;
    };
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    if (afresh(GlobalDataKey)) {
        // The counter stamps every card gained: it goes on from the newest stamp the cards hold.
        auto& counter = GlobalVariablesHolder_SO::Instance().lastCardUpdatedCounter;
        for (const Card_Player_SO* card : cards) counter = std::max({counter, card->unlockTimeInt, card->lastCardUpdate});
    }
    if (afresh(AllPlayerDataKey)) {
        for (Map_SO* court : courts)
            for (Slot_SO* slot : court->slots)
                if (slot && slot->assignedPlayerId != -1 && !owned(slot->assignedPlayerId)) slot->assignedPlayerId = -1;
        Store().DeleteKey(FirstSessionManager::StartGrantDoneKey);
        engine::Log::Warning("the players were started afresh: the start players are granted again at the first court");
    }
    if (afresh(AllMapDataKey)) {
        GlobalVariablesHolder_SO::Instance().lastActiveMapIndex = 0;
        // The start player when owned, else the first owned card; none when the players are fresh too
        // (then the start grant seats the start player).
        const Card_Player_SO* seated = nullptr;
        for (const Card_Player_SO* card : cards)
            if (owned(card->id) && (!seated || card->id == FirstSessionManager::FirstPlayerId)) seated = card;
        Slot_SO* first = courts.empty() || courts.front()->slots.empty() ? nullptr : courts.front()->slots.front();
        if (seated && first) {
            first->assignedPlayerId = seated->id;
            first->lockStatus = LockStatus::UNLOCKED;
            engine::Log::Warning("the courts were started afresh: " + seated->card_Name + " is seated on the first court again");
        }
    }
}

void SaveManager::SaveGlobalGameData(bool flush) {
    GlobalGameData& record = Reused().global;
    record.SetGlobalGameDataValuesToGlobalVariablesValuesForSaving(GlobalVariablesHolder_SO::Instance());
    Write(GlobalDataKey, record, flush);
}

void SaveManager::SaveMapData(bool flush) {
    AllMapData& record = Reused().maps;
    record.SetMapDataValuesToMapVariableValuesForSaving(AllMaps_SO::Instance(), kept.maps);
    if (RefuseEmpty(record.mapVariablesDatas.empty())) return;
    Write(AllMapDataKey, record, flush);
}

void SaveManager::SavePlayerData(bool flush) {
    AllPlayerData& record = Reused().players;
    record.SetPlayerDataValuesToPlayerVariableValuesForSaving(AllPlayerCards_SO::Instance());
    if (RefuseEmpty(record.playerVariablesDatas.empty())) return;
    Write(AllPlayerDataKey, record, flush);
}

void SaveManager::SaveBoosterData(bool flush) {
    AllBoosterData& record = Reused().boosters;
    record.SetBoosterDataValuesToBoosterVariableValuesForSaving(AllBoosterCards_SO::Instance());
    if (RefuseEmpty(record.boosterVariablesDatas.empty())) return;
    Write(AllBoosterDataKey, record, flush);
}

void SaveManager::SaveQuestData(bool flush) {
    if (RefuseEmpty(kept.quests.questVariablesDatas.empty())) return;
    Write(AllQuestDataKey, kept.quests, flush);
}

void SaveManager::SaveGuaranteedInXPacketData(bool flush) {
    GuaranteedPackCounters::Current().WriteCounters(kept.guaranteedPacks);
    if (RefuseEmpty(kept.guaranteedPacks.guaranteedInXPacketVariablesDatas.empty())) return;
    Write(AllGuaranteePacketDataKey, kept.guaranteedPacks, flush);
}

void SaveManager::SaveCurrencyData(bool flush) {
    CurrencyData& record = Reused().currency;
    record.SetValuesToVariablesValuesForSaving(CurrencyManager_SO::Instance());
    Write(CurrencyDataKey, record, flush);
}

void SaveManager::SaveStockData(bool flush) {
    // Before the load the live counts are the defaults, not the player's: the loaded record stays.
    if (recordsLoaded) kept.stock.SetFrom(GlobalVariablesHolder_SO::Instance().stockContainer);
    Write(StockDataKey, kept.stock, flush);
}

void SaveManager::SaveBoosterTimers(bool flush) {
    const auto& globals = GlobalVariablesHolder_SO::Instance();
    BoosterTimerData& record = Reused().timers;
    record.SetFromTimers(globals.activeBoosterTimers);
    Write(BoosterActiveTimerDataKey, record, false);
    record.SetFromTimers(globals.boosterCooldownTimers);
    Write(BoosterCooldownTimerDataKey, record, flush);
}

void SaveManager::SaveBoosterTimersData(std::string_view key, const std::vector<BoosterTimerProperties>& timers, bool flush) {
    BoosterTimerData& record = Reused().timers;
    record.BoosterTimers = timers;
    Write(key, record, flush);
}

void SaveManager::SaveTutorialData(bool flush) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    if (!globals.TutorialData) globals.TutorialData = std::make_shared<TutorialData>();
    Write(TutorialDataKey, *globals.TutorialData, flush);
}

void SaveManager::SaveAnalyticsListenerData(bool flush) {
    AnalyticsListenerData& record = Reused().analytics;
    record.SetValuesForSaving(AnalyticsListenerVariables_SO::Instance());
    Write(AnalyticsListenerDataKey, record, flush);
}

void SaveManager::SaveDunkData(bool flush) { Write(DunkDataKey, kept.dunk, flush); }

void SaveManager::SavePrefs(bool value) {
    if (!value) return;
    // Cash changes on every basket and has no save of its own: each flush takes it along, so that
    // what a flush makes durable never holds progress without the cash earned with it. Before the
    // records are loaded there is no cash to save, only the saved one to keep.
    if (recordsLoaded) SaveCurrencyData(false);
    FlushStore();
}

void SaveManager::FlushStore() {
    SaveFlusher::Flush(Store());
    VDebug::Log("SavePrefs");
}

void SaveManager::SaveData() {
    engine::CallTrace::Mark("SaveManager::SaveData");
    SaveGlobalGameData(false);
    SaveMapData(false);
    SavePlayerData(false);
    SaveBoosterData(false);
    SaveQuestData(false);
    SaveGuaranteedInXPacketData(false);
    SaveCurrencyData(false);
    SaveStockData(false);
    SaveBoosterTimers(false);
    SaveTutorialData(false);
    SaveAnalyticsListenerData(false);
    SaveDunkData(false);
    FlushStore(); // the currency record is written above, with nothing between to change the cash
}

bool SaveManager::IsTutorialComplete() { return Store().HasKey(kTutorialEnd); }

void SaveManager::IsTutorialComplete(bool value) {
    if (value)
        Store().SetInt(kTutorialEnd, 1);
    else
        Store().DeleteKey(kTutorialEnd);
}

// Bounded, so that the count of the next session never overflows.
int SaveManager::SessionCount() { return std::clamp(Store().GetInt(kSessionCount, 1), 1, savejson::kMostCount); }
void SaveManager::SetSessionCount(int count) { Store().SetInt(kSessionCount, count); }
int SaveManager::LastNewCourtOfferCourtIndex() { return Store().GetInt(kLastNewCourtOfferCourtIndex, 0); }
void SaveManager::LastNewCourtOfferCourtIndex(int value) { Store().SetInt(kLastNewCourtOfferCourtIndex, value); }
int SaveManager::LastNewCourtOfferSlotIndex() { return Store().GetInt(kLastNewCourtOfferSlotIndex, -1); }
void SaveManager::LastNewCourtOfferSlotIndex(int value) { Store().SetInt(kLastNewCourtOfferSlotIndex, value); }
