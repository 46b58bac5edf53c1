#pragma once

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "economy/stats/StatActualLevel.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "store/packs/AllPacks_SO.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace playertest {

// Two player cards (id 21 COMMON, id 22 RARE) and no cash from tests/fixtures/players, with the
// economy constants of tests/fixtures/economy: price 20 × 1.06^x × 1/2/4/8, sub-levels per level
// 25 / 6 / 8 / 12, playerMaxStatLevels row s = 4s+1 .. 4s+4 by rarity, cardsNeededForNextStar
// [[2,1,1,1],[5,4,3,2],[10,8,6,4],[20,16,12,8],[40,32,24,16],[80,64,48,32]]. Loaded afresh for each
// test; the shipped data is back in use afterwards.
class PlayerFixtureRoot {
public:
    PlayerFixtureRoot() {
        Unload();
        const std::filesystem::path fixtures(QV_TEST_FIXTURES);
        // The cards and the cash come from the players' folder, every constant from the economy's.
        engine::ResourceLoader::SetDefaultRoot(fixtures / "players");
        AllPlayerCards_SO::Instance();
        CurrencyManager_SO::Instance();
        engine::ResourceLoader::SetDefaultRoot(fixtures / "economy");
    }
    ~PlayerFixtureRoot() {
        Unload();
        ShippedContent::Use();
    }
    PlayerFixtureRoot(const PlayerFixtureRoot&) = delete;
    PlayerFixtureRoot& operator=(const PlayerFixtureRoot&) = delete;

    static Card_Player_SO& Player(int id) {
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->id == id) return *card;
        throw std::runtime_error("no player " + std::to_string(id));
    }
    static void SetCash(double cash) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(cash); }

private:
    static void Unload() {
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        DataAsset<CurrencyManager_SO>::Unload();
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GameContstansHolder_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
    }
};

// Records the level-up analytics into a shared log while installed.
class RecordingEffects final : public GameAnalytics {
public:
    explicit RecordingEffects(std::vector<std::string>& log) : log_(log) {}
    RecordingEffects(const RecordingEffects&) = delete;
    RecordingEffects& operator=(const RecordingEffects&) = delete;

    void LogPlayerStatUpgrade(const std::string& statName, int level) override {
        log_.push_back("analytics " + statName + " " + std::to_string(level));
    }

private:
    std::vector<std::string>& log_;
    Installation installed_{this};
};

// Sets a stat's level and sub-level, and its actual level as a loaded save gives it.
inline void SetStat(Card_Player_SO& card, StatType stat, int level, int subLevel) {
    auto& levels = card.StatLevelsSo();
    IntVariable* cells[][2] = {{&levels.moneyPerShot_Level, &levels.moneyPerShot_SubLevel},
                               {&levels.speed_Level, &levels.speed_SubLevel},
                               {&levels.accuracy_Level, &levels.accuracy_SubLevel},
                               {&levels.critical_Level, &levels.critical_SubLevel}};
    cells[static_cast<int>(stat)][0]->SetValue(level);
    cells[static_cast<int>(stat)][1]->SetValue(subLevel);
    StatActualLevel::Update(levels, stat);
}

} // namespace playertest
