#pragma once

#include <optional>

#include "core/bootstrap/PlatformServices.h"
#include "tests/support/ScopedPlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Slot_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/save/SaveManager.h"
#include "store/packs/AllPacks_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace savetest {

inline std::filesystem::path FixtureDir() { return std::filesystem::path(QV_TEST_FIXTURES) / "save"; }

inline nlohmann::json ReadFixture(const std::string& relative) {
    std::ifstream in(FixtureDir() / relative);
    return nlohmann::json::parse(in);
}

inline void UnloadContent() {
    AllMaps_SO::Unload();
    DataAsset<AllPlayerCards_SO>::Unload();
    DataAsset<AllBoosterCards_SO>::Unload();
    DataAsset<GameContstansHolder_SO>::Unload();
    DataAsset<CurrencyManager_SO>::Unload();
    DataAsset<AnalyticsListenerVariables_SO>::Unload();
    DataAsset<EconomyVariables_SO>::Unload(); // its level bounds check what a record may hold
    DataAsset<GlobalVariablesHolder_SO>::Unload(); // the fixture's holder has no stock container
    DataAsset<AllPacks_SO>::Unload();              // its packs point at the cards unloaded above
}

// The save store over a small content of its own (three courts, three players, two boosters)
// and an in-memory preference store. Every test starts from freshly loaded definitions.
class SaveStoreTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiasedClock{clock, clock, "save-test-boot"};
    std::unique_ptr<SaveManager> saveManager;
    ReferenceManager refs;
    std::optional<ScopedPlatformServices> services;

    void SetUp() override {
        services.emplace(PlatformServices{&store, &unbiasedClock, nullptr, nullptr, nullptr});
        UseContent();
    }
    void TearDown() override {
        saveManager.reset();
        UnloadContent();
        ShippedContent::Use();
        services.reset();
    }

    void UseContent() {
        saveManager.reset();
        UnloadContent();
        engine::ResourceLoader::SetDefaultRoot(FixtureDir() / "content");
        GlobalVariablesHolder_SO::Instance().SetToDefaultValues();
        AnalyticsListenerVariables_SO::Instance().SetToDefaultValues();
    }

    // A new run: fresh definitions, then the load.
    void Load() {
        UseContent();
        saveManager = std::make_unique<SaveManager>();
        saveManager->Init(refs);
    }

    void Put(std::string_view key, const nlohmann::json& record) { store.SetString(key, record.dump()); }
    void PutGolden(std::string_view key) { Put(key, ReadFixture("records/" + std::string(key) + ".json")); }
    nlohmann::json Written(std::string_view key) const { return nlohmann::json::parse(store.GetString(key, "null")); }

    static Card_Player_SO& Player(int id) {
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->id == id) return *card;
        throw std::runtime_error("no player " + std::to_string(id));
    }
    static Map_SO& Court(int index) { return *AllMaps_SO::Instance().Map_SOs().at(static_cast<std::size_t>(index)); }
};

inline constexpr std::string_view kAllKeys[] = {
    SaveManager::GlobalDataKey,        SaveManager::AllMapDataKey,           SaveManager::AllPlayerDataKey,
    SaveManager::AllBoosterDataKey,    SaveManager::AllQuestDataKey,         SaveManager::AllGuaranteePacketDataKey,
    SaveManager::CurrencyDataKey,      SaveManager::StockDataKey,            SaveManager::TutorialDataKey,
    SaveManager::AnalyticsListenerDataKey, SaveManager::BoosterActiveTimerDataKey, SaveManager::BoosterCooldownTimerDataKey,
    SaveManager::DunkDataKey,
};

} // namespace savetest
