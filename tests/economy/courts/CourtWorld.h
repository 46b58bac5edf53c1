#pragma once

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "economy/courts/CourtUpgradeSound.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace courttest {

inline std::string PartName(MapUpgradeType kind) {
    switch (kind) {
    case MapUpgradeType::FLOOR: return "FLOOR";
    case MapUpgradeType::SPECTATOR: return "SPECTATOR";
    case MapUpgradeType::HOOP: return "HOOP";
    }
    return "kind " + std::to_string(static_cast<int>(kind));
}

// The data definitions of tests/fixtures/courts: three courts (ids 11, 12, 13 at positions 0 to 2,
// base values floor 0.5 + i, spectator 2 + i, hoop 4 + i for position i), five slots each, the
// sub-level table {1: 10, 2: 10, 3: 10} used by the price examples, and no cash. Loaded afresh for
// each test; the shipped data is back in use afterwards.
class CourtFixtureRoot {
public:
    CourtFixtureRoot() {
        Unload();
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "courts");
    }
    ~CourtFixtureRoot() {
        Unload();
        ShippedContent::Use();
    }
    CourtFixtureRoot(const CourtFixtureRoot&) = delete;
    CourtFixtureRoot& operator=(const CourtFixtureRoot&) = delete;

    static Map_SO& Court(int index) { return *AllMaps_SO::Instance().Map_SOs().at(static_cast<std::size_t>(index)); }

private:
    static void Unload() {
        AllMaps_SO::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<CurrencyManager_SO>::Unload();
    }
};

// Records the level-up's analytics event and stinger into a shared log while it exists.
class RecordingEffects final : public GameAnalytics, public CourtUpgradeSound {
public:
    explicit RecordingEffects(std::vector<std::string>& log) : log_(log) {}
    RecordingEffects(const RecordingEffects&) = delete;
    RecordingEffects& operator=(const RecordingEffects&) = delete;

    void LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) override {
        log_.push_back("analytics " + courtName + " " + statName + " " + std::to_string(level));
    }
    void PlaySound(int fxSoundType, int fxSoundGroup, bool lowerMusic) override {
        log_.push_back("sound " + std::to_string(fxSoundType) + " group " + std::to_string(fxSoundGroup) +
                       (lowerMusic ? " lowering the music" : ""));
    }

private:
    std::vector<std::string>& log_;
    GameAnalytics::Installation analyticsInstalled_{this};
    CourtUpgradeSound::Installation soundInstalled_{this};
};

// A preference store over a memory store that logs every text write ("save <key>") and flush.
class RecordingStore final : public engine::PreferenceStore {
public:
    RecordingStore(engine::MemoryPreferenceStore& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}

    void SetString(std::string_view key, std::string_view value) override {
        log_.push_back("save " + std::string(key));
        inner_.SetString(key, value);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override { return inner_.GetString(key, defaultValue); }
    void SetInt(std::string_view key, std::int32_t value) override {
        log_.push_back("save " + std::string(key));
        inner_.SetInt(key, value);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override { return inner_.GetInt(key, defaultValue); }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    std::optional<engine::PreferenceKind> KindOf(std::string_view key) const override { return inner_.KindOf(key); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void Flush() override {
        inner_.Flush();
        log_.push_back("flush");
    }

private:
    engine::MemoryPreferenceStore& inner_;
    std::vector<std::string>& log_;
};

// Sets a part's level and sub-level.
inline void SetPart(Map_SO& court, MapUpgradeType kind, int level, int subLevel) {
    court.upgradeLevels.GetLevelByUpgradeType(kind)->SetValue(level);
    court.upgradeLevels.GetSubLevelByUpgradeType(kind)->SetValue(subLevel);
}

inline double PriceCell(const Map_SO& court, MapUpgradeType kind) {
    switch (kind) {
    case MapUpgradeType::FLOOR: return court.upgradePrices.floorUpgradePrice.Value();
    case MapUpgradeType::SPECTATOR: return court.upgradePrices.spectatorUpgradePrice.Value();
    case MapUpgradeType::HOOP: return court.upgradePrices.hoopUpgradePrice.Value();
    }
    return -1;
}

} // namespace courttest
